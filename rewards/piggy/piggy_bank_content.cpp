/*
 * Shows the piggy's state and turns earned stars into flying coins whose worth is added on
 * landing, not at the start. TryAddCoinsToPiggy launches a coin and its tween ends in CoinLanded,
 * which plays the sound, updates the model and the count, and may open the piggy panel. When no
 * coin can be flown, CoinLanded is called directly with null, so the player still gets the amount.
 * Refresh runs on enabling and sets everything else shown here.
 */
#include "rewards/piggy/piggy_bank_content.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/panels/ui_manager.h"
#include "localisation/multi_language.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/piggy/piggy_figure.h"

namespace {
constexpr int kTotalText = 96;
constexpr int kFullText = 3;

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}
}  // namespace

void PiggyBankContent::Update() {
    if (engine::Input::GetDeveloperKeyDown(engine::Key::Alpha1)) TryAddCoinsToPiggy(0);
}

void PiggyBankContent::OnEnable() {
    Refresh();
}

void PiggyBankContent::Refresh() {
    PiggyBankModel& model = PiggyBankModel::Instance();
    if (auto* count = textCount.Get()) count->SetText(std::to_string(model.CurrentGems()));
    const PiggyStatus status = model.GetStatus();
    // Collecting means CanNotBuy, ReadyToBuy or Full; the other two states show objOther, and the
    // texts and figure are left untouched.
    const bool collecting = status != PiggyStatus::NotReady && status != PiggyStatus::NewPiggy;
    if (auto* piggy = objPiggy.Get()) piggy->SetActive(collecting);
    if (auto* other = objOther.Get()) other->SetActive(!collecting);
    if (!collecting) return;
    const bool full = status == PiggyStatus::Full;
    if (auto* description = textDescription.Get())
        description->SetText(MultiLanguage::GetLanguageStringById(full ? kFullText : kTotalText));
    if (auto* figure = sgPiggy.Get()) figure->SetAnimation(full ? "animation" : "standy", true);
}

void PiggyBankContent::TryAddCoinsToPiggy(int index) {
    if (index < 0 || index > 2) return;
    const PiggyStatus status = PiggyBankModel::Instance().GetStatus();
    // Full is let through on purpose: the coin still flies, and CoinLanded makes it bounce off.
    if (status == PiggyStatus::NotReady || status == PiggyStatus::NewPiggy) return;
    const auto i = static_cast<std::size_t>(index);
    engine::GameObject* start = transformGoldStarts[i].Get();
    engine::GameObject* end = transformGoldEnds[i].Get();
    if (start == nullptr || end == nullptr) {
        engine::log::Error("PiggyBankContent: no anchors for star {}; its coin is added without flying",
                           index);
        CoinLanded(nullptr, index);
        return;
    }
    engine::GameObject* coin = engine::Prefabs::Instantiate("RotateCoin", scene(), start);
    if (coin == nullptr) {
        CoinLanded(nullptr, index);
        return;
    }
    coin->transform().SetLocalPosition({0, 0, -50});
    coin->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    coin->SetActive(true);
    // The tween holds a handle instead of the pointer, so a coin destroyed in flight arrives as
    // null, which CoinLanded accepts.
    engine::Handle<engine::GameObject> flying(coin);
    engine::DoLocalJump(coin->transform(), end->transform().localPosition(), kCoinJumpHeight, 1,
                        kCoinJumpSeconds)
        .OnComplete([this, flying, index] { CoinLanded(flying.Get(), index); });
}

void PiggyBankContent::CoinLanded(engine::GameObject* coin, int index) {
    Effect("piggy_add_gems");
    PiggyBankModel& model = PiggyBankModel::Instance();
    // The status is read at landing because an earlier coin may have filled the piggy while this
    // one was in the air.
    const PiggyStatus before = model.GetStatus();
    PiggyFigure* figure = sgPiggy.Get();
    if (before == PiggyStatus::Full) {
        // A full piggy takes nothing: the coin bounces off.
        if (coin != nullptr) {
            const engine::Vec3 at = coin->transform().localPosition();
            // The coin hops up to 80 units to either side and ends 100 lower; its destruction is
            // delayed by the same 0.8 seconds as the jump, so it goes when the hop ends.
            const float x = at.x + static_cast<float>(engine::Random::Global().Range(-80, 80));
            engine::DoLocalJump(coin->transform(), {x, at.y - 100, -50}, 150, 1, 0.8f);
            scene().Destroy(coin, 0.8f);
        }
        if (figure) {
            figure->SetAnimation("animation2", false);
            figure->AddAnimation("standy", true, 1);
        }
        return;
    }
    model.AddGems(PiggyBankModel::starGems[static_cast<std::size_t>(index)]);
    if (auto* count = textCount.Get()) count->SetText(std::to_string(model.CurrentGems()));
    if (figure) figure->SetAnimation("animation2", false);
    if (coin != nullptr) scene().Destroy(coin);

    const PiggyStatus after = model.GetStatus();
    // Only the coin that crosses a limit opens the panel. With 240 saved, a second star's 20 gives
    // 260, above 250, so CanNotBuy becomes ReadyToBuy; the next coin finds ReadyToBuy on both
    // sides and opens nothing. One star adds at most 40, so a single coin cannot jump from
    // CanNotBuy straight to Full.
    if ((before == PiggyStatus::CanNotBuy && after == PiggyStatus::ReadyToBuy) ||
        (before == PiggyStatus::ReadyToBuy && after == PiggyStatus::Full)) {
        model.SetNewReaded();
        UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
    }
}

void PiggyBankContent::OnButtonPiggyTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}
