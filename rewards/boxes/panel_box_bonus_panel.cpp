/*
 * Pays the static `bonus` without any input. OnEnter clears the views and starts ShowBonus, which
 * waits for the coin fly and then starts ShowTool to grant the items, lay them out and close the
 * panel. The two coroutines read `bonus` as they go instead of copying it, so it must be set
 * before the panel enters and stay unchanged until the panel has closed.
 */
#include "rewards/boxes/panel_box_bonus_panel.h"

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/boxes/coin_fly.h"

namespace {

constexpr float kRowHeight = 150;
constexpr float kViewScale = 0.6f;
constexpr float kLayoutSeconds = 0.5f;

// The panel's own coin counter: the saved coins, with a pulse as a token lands.
void ShowCounter(const engine::Handle<engine::GameObject>& counter, bool pulse) {
    engine::GameObject* c = counter.Get();
    if (c == nullptr) return;
    if (engine::GameObject* count = c->FindChild("Count"))
        if (auto* text = count->GetComponent<engine::Text>())
            text->SetText(std::to_string(DataManager::GetGoldCount()));
    if (!pulse) return;
    // Finishes a pulse that is still running, so the next punch starts from the resting scale.
    // Tokens landing in quick succession would otherwise build on a half-grown counter.
    engine::DoComplete(c->transform());
    engine::DoPunchScale(c->transform(), {0.15f, 0.15f, 0}, 0.2f);
}

void ClosePanel() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

}  // namespace

// Neighbours stand 160 apart. Rows of one to three are centred on 0, the row of four on -20. Other
// counts give an empty list, so a caller must not index it without checking.
std::vector<float> PanelBoxBonusPanel::RowOf(int shown) {
    switch (shown) {
        case 1:
            return {0};
        case 2:
            return {-80, 80};
        case 3:
            return {-160, 0, 160};
        case 4:
            return {-260, -100, 60, 220};
        default:
            return {};
    }
}

void PanelBoxBonusPanel::OnEnter() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::PanelEnter);
    gameObject().SetActive(true);
    ShowCounter(gold, false);
    // Hidden before the run starts: without coins it shows its items at once.
    for (const auto& view : bonusGo)
        if (auto* v = view.Get()) v->SetActive(false);
    StartCoroutine(ShowBonus());
}

void PanelBoxBonusPanel::OnExit() {
    gameObject().SetActive(false);
}

engine::Routine PanelBoxBonusPanel::ShowBonus() {
    goldValue = SplitCoins(bonus[0]);
    goldGoCount = static_cast<int>(goldValue.size());
    CoinFlyStyle style;
    // The handles are copied into the callbacks, which look the objects up each time a token needs
    // them.
    const engine::Handle<engine::GameObject> target = goldPos, counter = gold;
    style.target = [target, this] {
        if (auto* t = target.Get()) return t->transform().position();
        return transform().position();
    };
    style.pulse = [counter] { ShowCounter(counter, true); };
    // The tokens stay under this panel; their flights run on the sound player, so every share is paid even
    // when the panel hides them.
    if (AudioManager* runner = AudioManager::instance()) {
        engine::Routine fly = FlyCoins(engine::Handle<engine::Component>(runner),
                                       engine::Handle<engine::GameObject>(&gameObject()), bonus[0],
                                       CoinFlyArt{goldTemplate, goldCountText, interval}, std::move(style));
        // The items wait until the fly is over, so coins and items are not granted at the same
        // time.
        co_await fly;
    } else if (bonus[0] > 0) {
        engine::log::Error("PanelBoxBonusPanel: no sound player; {} coins paid at once", bonus[0]);
        DataManager::ChangeGoldCount(bonus[0]);
    }
    // Reached with or without a sound player, so the items are granted in both cases.
    StartCoroutine(ShowTool());
}

engine::Routine PanelBoxBonusPanel::ShowTool() {
    std::vector<engine::GameObject*> shown;
    for (std::size_t k = 0; k < bonusGo.size(); ++k) {
        // View k belongs to entry k + 1, because entry 0 is the coins. The default {30, 0, 0, 0,
        // 1} skips k = 0 to 2 and reaches the animal at k = 3 with v = 1.
        const int v = bonus[k + 1];
        engine::GameObject* view = bonusGo[k].Get();
        if (v < 1) {
            if (view) view->SetActive(false);
            continue;
        }
        // A missing view costs only its display: the grant below still happens. `shown` collects
        // just the views that exist, so the row has no gaps.
        if (view) {
            view->transform().SetLocalScale({0, 0, 0});
            view->transform().SetLocalPosition({-36.5f, 0, 0});
            view->SetActive(true);
            shown.push_back(view);
        }
        if (auto* text = count[k].Get()) text->SetText("x" + std::to_string(v));
        if (k == 3) {
            if (addFarmAnimal) {
                // The entry goes on as stored, animal type + 1, and not as the bare type.
                addFarmAnimal(v);
            } else {
                engine::log::Error("PanelBoxBonusPanel: no farm in the scene for animal entry {}", v);
            }
        } else {
            DataManager::ChangeToolCount(static_cast<int>(k), v);
        }
    }
    if (!shown.empty()) {
        // At most four views exist and the list is not empty here, so RowOf returns one x for each
        // of them.
        const std::vector<float> xs = RowOf(static_cast<int>(shown.size()));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            engine::DoLocalMove(shown[i]->transform(), {xs[i], kRowHeight, 0}, kLayoutSeconds);
            engine::DoScale(shown[i]->transform(), kViewScale, kLayoutSeconds);
        }
        co_await engine::Wait(kLayoutSeconds);
        co_await engine::Wait(1);
    }
    Exit();
    ClosePanel();
}

// The stored key limits the icon's pulse to the first reward that holds an animal. It is written
// even when no feedIcon is set, so that pulse is not made up for later.
void PanelBoxBonusPanel::Exit() {
    ClosePanel();
    if (bonus[4] > 0 && engine::PlayerPrefs::GetInt(kFeedTipKey, 0) == 0) {
        if (feedIcon) feedIcon();
        engine::PlayerPrefs::SetInt(kFeedTipKey, 1);
    }
}
