/*
 * Runs the opening of either chest, from the drop to the payout. OnEnter fixes the chest and its
 * three rewards in openType_, levelChest_ and shown_, and the later steps work from those copies.
 * ShowUp drops the chest and offers the open button, Opening turns out the cards and offers the
 * claim button, and the claim grants shown_ and updates the model. The model's isOpening flag is
 * raised on entering and lowered by the claim or, without one, by OnExit. GemEndPos then plays the
 * coin flight on its own object.
 */
#include "rewards/chests/ui_chest_open.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"
#include "localisation/multi_language.h"
#include "rewards/chests/level_chest_model.h"
#include "rewards/chests/star_chest_model.h"

CORVANE_RESET_AT_START(UIChestOpen::chestType);

namespace {

constexpr int kCoins = 8;
constexpr float kCoinGap = 0.05f;
// Must outlast the flight: a coin waits 0.15 s and moves for 1.5167 s, landing at about 1.667 s. A
// shorter life would destroy it before its landing sound.
constexpr float kCoinLife = 1.7f;

void Effect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// The scale goes to zero before the button is activated, so it does not flash up at full size.
// This also restores an open button that Opening shrank to nothing on an earlier showing.
void PopIn(const engine::Handle<engine::GameObject>& button) {
    engine::GameObject* object = button.Get();
    if (!object) return;
    object->transform().SetLocalScale({0, 0, 0});
    object->SetActive(true);
    engine::DoScale(object->transform(), 1, 0.3f).SetEase(engine::Ease::OutBack);
}

// The names are looked up by the enum's number, so their order has to follow GameItem. A new kind
// needs an entry here and a higher bound below, or the log prints "?".
const char* KindName(GameItem kind) {
    static constexpr const char* names[] = {"Gems",   "Coins",  "Lives",  "Points", "Boost1",
                                            "Boost2", "Boost3", "Boost4", "Boost5", "Boost6",
                                            "Boost7", "Boost8", "Boost9", "Boost10"};
    const int i = static_cast<int>(kind);
    return i >= 0 && i < 14 ? names[i] : "?";
}

}  // namespace

const char* UIChestOpen::ArtOf(GameItem kind) {
    // Static because the function hands out c_str() pointers into these strings, which must stay
    // valid after it returns.
    static const std::array<std::string, 7> tools = {"icon/tool/0", "icon/tool/1", "icon/tool/2",
                                                     "icon/tool/3", "icon/tool/4", "icon/tool/5",
                                                     "icon/tool/6"};
    switch (kind) {
        case GameItem::Gems:
        case GameItem::Coins:
            return "icon/coin";
        case GameItem::Lives:
            return "icon/heart";
        case GameItem::Boost8:
            return "icon/undo";
        default:
            break;
    }
    // Boost1 gives 0 and Boost7 gives 6, which relies on those kinds being consecutive in
    // GameItem. Kinds before Boost1 come out negative and those past Boost7 run over the table;
    // both fall back to the gem, except the ones the switch has already answered.
    const int tool = static_cast<int>(kind) - static_cast<int>(GameItem::Boost1);
    return tool >= 0 && tool < 7 ? tools[static_cast<std::size_t>(tool)].c_str() : "icon/gem";
}

engine::GameObject* UIChestOpen::CurrentChest() const {
    return (openType_ == ChestType::StarChest ? purpleChest : blueChest).Get();
}

void UIChestOpen::OnEnter() {
    UIBasePanel::OnEnter();
    // chestType is shared by all openings, so the choice is copied here and a later write to it
    // cannot change which chest this panel pays.
    openType_ = chestType;
    opened_ = claimed_ = false;
    // Both chests start at zero size. The chosen one is activated further down but stays invisible
    // until ShowUp gives it a size.
    for (auto* chest : {blueChest.Get(), purpleChest.Get()})
        if (chest) chest->transform().SetLocalScale({0, 0, 0});
    for (const auto& card : cards)
        if (engine::GameObject* c = card.Get()) c->SetActive(false);

    if (openType_ == ChestType::StarChest) {
        StarChestModel& model = StarChestModel::Instance();
        for (int k = 0; k < kItems; ++k) {
            // Read once and kept: a star chest past its table draws new amounts at each call, so
            // asking again at the claim could grant something other than the cards show.
            const StarChestModel::Item item = model.GetItem(k);
            shown_[static_cast<std::size_t>(k)] = {item.kind, item.count};
        }
        model.isOpening = true;
    } else {
        // The number is remembered so that the claim marks the same chest the rewards were read
        // for, whatever the current level is by then.
        levelChest_ = LevelChestModel::ChestOf(LevelDataManager::Instance().CurrentLevel());
        LevelChestModel& model = LevelChestModel::Instance();
        for (int k = 0; k < kItems; ++k)
            shown_[static_cast<std::size_t>(k)] = {model.GetItemType(levelChest_, k),
                                                   model.GetItemCount(levelChest_, k)};
        model.isOpening = true;
    }
    for (int k = 0; k < kItems; ++k) {
        const Shown& item = shown_[static_cast<std::size_t>(k)];
        if (engine::Image* image = itemImages[static_cast<std::size_t>(k)].Get())
            image->SetSprite(ArtLibrary::Get(ArtOf(item.kind)));
        if (engine::Text* text = textItemCounts[static_cast<std::size_t>(k)].Get())
            text->SetText("+" + std::to_string(item.count));
        engine::log::Info("{}={}", KindName(item.kind), item.count);
    }
    if (engine::GameObject* other = (openType_ == ChestType::StarChest ? blueChest : purpleChest).Get())
        other->SetActive(false);
    if (engine::GameObject* chest = CurrentChest()) {
        chest->SetActive(true);
        StartCoroutine(ShowUp(chest));
    }
}

engine::Routine UIChestOpen::ShowUp(engine::GameObject* chest) {
    if (engine::GameObject* open = objButtonOpen.Get()) open->SetActive(false);
    if (engine::GameObject* claim = objButtonClaim.Get()) claim->SetActive(false);
    co_await engine::Wait(0.5f);
    // The chest drops in from above and lands.
    const engine::Vec3 rest = chest->transform().localPosition();
    // The chest is lifted by 500 only after its resting place was read, since that is where the
    // move has to end.
    chest->transform().SetLocalPosition({rest.x, rest.y + 500, rest.z});
    chest->transform().SetLocalScale({0.8f, 0.8f, 1});
    engine::DoLocalMove(chest->transform(), rest, 0.45f).SetEase(engine::Ease::OutBounce);
    Effect("chest_land");
    // The drop takes 0.45 s, so the open button appears well after the landing, about 1.77 s after
    // the routine began.
    co_await engine::Wait(1.267f);
    PopIn(objButtonOpen);
}

void UIChestOpen::OnButtonOpenTaped() {
    Effect("button_taped");
    if (opened_) return;
    // Set before the routine starts, so a second tap during the animation cannot run it twice. The
    // claim also requires this flag.
    opened_ = true;
    if (engine::GameObject* chest = CurrentChest()) StartCoroutine(Opening(chest));
}

engine::Routine UIChestOpen::Opening(engine::GameObject* chest) {
    if (engine::GameObject* open = objButtonOpen.Get())
        engine::DoScale(open->transform(), 0, 0.3f).OnComplete([h = objButtonOpen] {
            if (engine::GameObject* o = h.Get()) o->SetActive(false);
        });
    engine::DoPunchScale(chest->transform(), {0.15f, 0.15f, 0}, 0.5f);
    co_await engine::Wait(0.5f);
    const float waits[kItems] = {0.6f, 0.467f, 0.467f};
    // With the waits, the cards appear at about 0.5, 1.4 and 2.17 s and the claim button at about
    // 2.63 s. The chest punches again before the second and third cards; the first follows the
    // opening punch above.
    for (int k = 0; k < kItems; ++k) {
        if (k > 0) {
            engine::DoPunchScale(chest->transform(), {0.1f, 0.1f, 0}, 0.3f);
            co_await engine::Wait(0.3f);
        }
        if (engine::GameObject* card = cards[static_cast<std::size_t>(k)].Get()) {
            card->transform().SetLocalScale({0.2f, 0.2f, 1});
            card->SetActive(true);
            engine::DoScale(card->transform(), 1, 0.35f).SetEase(engine::Ease::OutBack);
        }
        Effect("chest_open");
        co_await engine::Wait(waits[k]);
    }
    PopIn(objButtonClaim);
}

void UIChestOpen::OnButtonClaimTaped() {
    if (claimed_ || !opened_) return;
    // Set before the panel is closed: OnExit sees it and leaves isOpening to the code below. It
    // also makes a repeated tap pay nothing more.
    claimed_ = true;
    OnCloseButtonTaped();
    // The chest pays here, at the claim: the coin flight that follows is only a show, and leaving the
    // level scene while it runs (which ends its routine) takes nothing away.
    for (const Shown& item : shown_)
        GameItems::AddItem(item.kind, item.count);
    if (openType_ == ChestType::StarChest) {
        StarChestModel& model = StarChestModel::Instance();
        model.isOpening = false;
        model.SetOpened();
    } else {
        LevelChestModel& model = LevelChestModel::Instance();
        model.isOpening = false;
        model.SetOpened(levelChest_);
    }
    GemEndPos* end = GemEndPos::Instance();
    if (!end) {
        engine::log::Error("UIChestOpen: no GemEndPos in the scene; the chest paid without its coin flight");
        return;
    }
    // Started on GemEndPos rather than on this panel, which has just been told to close, so the
    // flight does not hang on the panel's life.
    end->StartCoroutine(end->FlyCoins());
}

// Closing without a claim grants nothing and stores nothing, even when the cards were already out,
// so the same chest can be opened again. openType_ picks the model whose flag OnEnter raised.
void UIChestOpen::OnExit() {
    UIBasePanel::OnExit();
    // A chest closed before its claim is no longer opening: its icon takes taps again.
    if (claimed_) return;
    if (openType_ == ChestType::StarChest)
        StarChestModel::Instance().isOpening = false;
    else
        LevelChestModel::Instance().isOpening = false;
}

// Sends up a fixed eight coins, whatever amount was won. Each is a child of this object and flies
// to its local origin, so the object's own place is where they land. They start 0.05 s apart, so
// the last leaves at 0.35 s and lands at about 2.02 s.
engine::Routine GemEndPos::FlyCoins() {
    engine::Random& random = engine::Random::Global();
    const engine::Vec3 from = pos ? pos->transform().localPosition() : engine::Vec3{0, -300, 0};
    for (int i = 0; i < kCoins; ++i) {
        engine::GameObject* coin = engine::CreateUiObject(gameObject(), "RotateCoin");
        auto& rect = engine::RectTransform::Of(*coin);
        rect.SetSizeDelta({56, 56});
        auto* image = coin->AddComponent<engine::Image>();
        image->SetSprite(ArtLibrary::Get("icon/coin"));
        // Keeps the flying coins from catching taps meant for the buttons under them.
        image->raycastTarget = false;
        coin->transform().SetLocalPosition({from.x + static_cast<float>(random.Range(-30, 30)),
                                            from.y + static_cast<float>(random.Range(-30, 30)), -50});
        coin->transform().SetLocalScale({0, 0, 0});
        engine::DoScale(coin->transform(), 1, 0.1333f);
        // Delayed until the 0.1333 s growth is over, so the two scale tweens do not work on the
        // coin at once.
        engine::DoScale(coin->transform(), 0.7f, 1.1833f).SetDelay(0.15f);
        engine::DoLocalMove(coin->transform(), {0, 0, -50}, 1.5167f)
            .SetDelay(0.15f)
            .SetEase(engine::Ease::InBack)
            .OnComplete([] { Effect("gold_coin_collect"); });
        coin->scene().Destroy(coin, kCoinLife);
        co_await engine::Wait(kCoinGap);
    }
}

void UILevelChestInfo::OnEnter() {
    UIBasePanel::OnEnter();
    const int level = LevelDataManager::Instance().CurrentLevel();
    if (engine::Text* text = textContent.Get()) {
        // Uses the same sum as LevelChestItem so that both name the same level: at level 25 the
        // text says 30, set between two translated pieces.
        text->SetText(MultiLanguage::GetLanguageStringById(100) + " " +
                      std::to_string(level - level % LevelChestModel::kLevelsPerChest +
                                     LevelChestModel::kLevelsPerChest) +
                      " " + MultiLanguage::GetLanguageStringById(101));
        MultiLanguage::SetFont(*text);
    }
}
