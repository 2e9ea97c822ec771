/*
 * Counts takes in a row against the current reward and pays it when the count is reached. AddCombo
 * numbers a take and starts Count, which flies a spark, lights a slot and, on the last take, pays
 * the reward, raises the stored index and calls SetRewardContent for the next one. ClearCombo
 * zeroes the count and lets Clearing put the slots out. These routines share bonusCount and the
 * slot states across their waits, so timing matters: CoinPayout has to finish before Count sets up
 * the next reward.
 */
#include "pyramid/combo/combo_bonus.h"

#include <random>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "pyramid/game_manager.h"

CORVANE_RESET_AT_START(pyramid::ComboBonus::randomRange);

namespace pyramid {
namespace {

constexpr const char* kIndexKey = "bonus_index";
// The background's width for 4, 5 and 6 takes; the height stays.
constexpr float kBackgroundWidth[3] = {179, 209, 241};
constexpr float kBackgroundHeight = 46;

void Effect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// "init" and "hide" both fall through to the plain slot picture; they differ only in the state
// that is recorded.
const char* SlotArt(const std::string& state) {
    if (state == "red_show") return "pyramid/combo/slot/red";
    if (state == "black_show") return "pyramid/combo/slot/black";
    return "pyramid/combo/slot";
}

}  // namespace

void ComboBonus::Awake() {
    instance_ = engine::Handle<ComboBonus>(this);
}

// Clears the shared handle only while it still points here, so a bar that woke later keeps its
// place.
void ComboBonus::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

bool ComboBonus::IsActive() {
    return LevelDataManager::Instance().OpenLevelsCount() > 2;
}

// A player with nothing stored gets 0, the first row of the fixed table.
int ComboBonus::BonusIndex() {
    return engine::PlayerPrefs::GetInt(kIndexKey, 0);
}

void ComboBonus::SetBonusIndex(int value) {
    engine::PlayerPrefs::SetInt(kIndexKey, value);
}

// Draws from lo up to but not including hi. The standard distribution includes its upper bound,
// hence hi - 1: Random(1, 4) gives 1, 2 or 3. A set randomRange takes over completely.
int ComboBonus::Random(int lo, int hi) {
    if (randomRange) return randomRange(lo, hi);
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine);
}

// Reads the slot's own active flag, so the answer does not depend on whether the bar around it is
// hidden.
bool ComboBonus::slotShown(int i) const {
    const engine::Image* slot = itemAnimators[static_cast<std::size_t>(i)].Get();
    return slot && slot->gameObject().activeSelf();
}

void ComboBonus::OnEnable() {
    engine::GameObject* content = objContent.Get();
    if (!IsActive()) {
        if (content) content->SetActive(false);
        return;
    }
    if (content) content->SetActive(true);
    SetRewardContent();
}

// Starts the count again at 0 and picks the reward from the stored index: 0 to 5 read the fixed
// table, anything else is drawn. The index is only read here, so enabling the bar again before a
// payout offers the same fixed reward, but may draw a different random one.
void ComboBonus::SetRewardContent() {
    currentCombo = 0;
    const int r = BonusIndex();
    if (r >= 0 && r < 6) {
        rewardType = fixTypes[static_cast<std::size_t>(r)];
        rewardNeedCount = fixCounts[static_cast<std::size_t>(r)];
        bonusCount = fixBonusCounts[static_cast<std::size_t>(r)];
    } else if (Random(0, 100) < 10) {
        rewardType = ComboBonusType::Joker, rewardNeedCount = 6, bonusCount = 1;
    } else if (Random(0, 100) < 45) {
        rewardType = ComboBonusType::Cards, rewardNeedCount = 5, bonusCount = Random(1, 4);
    } else {
        rewardType = ComboBonusType::Coins, rewardNeedCount = 5, bonusCount = Random(5, 13);
    }
    const std::string amount = "+" + std::to_string(bonusCount);
    if (engine::Text* text = textCardCount.Get()) text->SetText(amount);
    if (engine::Text* text = textCoinsCount.Get()) text->SetText(amount);
    // The length picks the width: 5 takes read entry 1, which is 209. The clamp keeps the index
    // inside the three entries.
    if (engine::Image* background = imageBackground.Get())
        background->rectTransform().SetSizeDelta(
            {kBackgroundWidth[std::clamp(rewardNeedCount, 4, 6) - 4], kBackgroundHeight});
    // The pictures are indexed by the enum's values, so their order has to stay joker, coins,
    // cards.
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* picture = objBonusContent[static_cast<std::size_t>(i)].Get())
            picture->SetActive(static_cast<int>(rewardType) == i);
    for (int i = 0; i < 6; ++i) {
        // The row is filled from the right: for a length of 4, slots 2 to 5 show and slots 0 and 1
        // are off.
        if (engine::Image* slot = itemAnimators[static_cast<std::size_t>(i)].Get())
            slot->gameObject().SetActive(5 - i < rewardNeedCount);
        SetSlot(i, "init");
    }
    if (engine::GameObject* bar = bonusAnimator.Get()) {
        bar->transform().SetLocalScale({0.8f, 0.8f, 1});
        engine::DoScale(bar->transform(), {1, 1, 1}, 0.25f).SetEase(engine::Ease::OutBack);
    }
}

// Records the state before looking for the picture, so slotState stays right even when a slot has
// no image. Only the two lit states play the pop.
void ComboBonus::SetSlot(int i, const std::string& state) {
    if (i < 0 || i >= 6) return;
    slotState_[static_cast<std::size_t>(i)] = state;
    engine::Image* slot = itemAnimators[static_cast<std::size_t>(i)].Get();
    if (!slot) return;
    slot->SetSprite(ArtLibrary::Get(SlotArt(state)));
    if (state == "red_show" || state == "black_show") {
        engine::Transform& t = slot->transform();
        // Ends a pop that is still running, so that two tweens do not pull at the same scale.
        engine::DoKill(t);
        t.SetLocalScale({1.4f, 1.4f, 1});
        engine::DoScale(t, {1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

void ComboBonus::AddCombo(bool isRed, engine::Vec3 startPos) {
    if (!IsActive() || !gameObject().activeInHierarchy()) return;
    ++currentCombo;
    // A reward that brings cards holds the end check from the take that earns it.
    if (currentCombo == rewardNeedCount && rewardType != ComboBonusType::Coins)
        if (GameManager* game = GameManager::instance()) game->HoldEndCheck();
    StartCoroutine(Count(currentCombo, isRed, startPos));
}

// Plays one take. The spark lands after 0.5 seconds and lights the slot; the last take pays about
// 0.67 seconds later and brings the next reward about 2.33 seconds after that. `combo` is this
// take's own number, so later takes or a clear do not change which slot it lights.
engine::Routine ComboBonus::Count(int combo, bool isRed, engine::Vec3 startPos) {
    // Takes beyond the reward's length while it is paid are not shown.
    if (combo > rewardNeedCount) co_return;
    // Length and kind are copied before the first wait, because SetRewardContent can change the
    // members while this routine sleeps.
    const int need = rewardNeedCount;
    const ComboBonusType type = rewardType;
    engine::GameObject* bar = bonusAnimator.Get();
    // A spark flies from the card into the bar.
    if (bar) {
        engine::GameObject* spark = engine::CreateUiObject(*bar, "ComboSpark");
        engine::RectTransform::Of(*spark).SetSizeDelta({60, 60});
        auto* image = spark->AddComponent<engine::Image>();
        image->SetSprite(ArtLibrary::Get("pyramid/combo/spark"));
        image->raycastTarget = false;
        // The spark is a child of the bar and its path is local, so the world position is
        // converted first.
        const engine::Vec3 from = bar->transform().InverseTransformPoint(startPos);
        spark->transform().SetLocalPosition(from);
        const engine::Vec3 bend{3, 3, 0};
        // The top of the arc lies halfway across and 60 above the higher end: from (-297, -200) it
        // is (-147, 63).
        const engine::Vec3 lift{(from.x + bend.x) * 0.5f, std::max(from.y, bend.y) + 60, 0};
        engine::DoLocalPath(spark->transform(), {lift, bend, {0, 0, 0}}, 0.5f, engine::PathType::CatmullRom);
        engine::Destroy(spark, 0.5f);
    }
    co_await engine::Wait(0.5f);
    // The bar is looked up again because it may have gone during the wait.
    if (bar = bonusAnimator.Get(); bar)
        engine::DoPunchScale(bar->transform(), {0.12f, 0.12f, 0}, 0.3f, 6, 0.5f);
    // The last take always lands in slot 5: with a length of 4, take 1 lights slot 2 and take 4
    // lights slot 5.
    SetSlot(combo - need + 5, isRed ? "red_show" : "black_show");
    if (combo == need) Effect("strike_complete");
    co_await engine::Wait(0.6666667f);
    if (combo != need) co_return;
    GameManager* game = GameManager::instance();
    const engine::Vec3 from = bar ? bar->transform().position() : engine::Vec3{};
    switch (type) {
        case ComboBonusType::Coins:
            StartCoroutine(CoinPayout());
            break;
        case ComboBonusType::Cards:
            Effect("card_clear");
            if (game) {
                // The routine is started before the end check is released, so the check is not
                // freed before the cards are under way.
                game->StartCoroutine(game->DoBonusCards(bonusCount, bonusCount, from));
                game->ReleaseEndCheck();
            }
            break;
        case ComboBonusType::Joker:
            Effect("card_clear");
            if (game) {
                game->StartCoroutine(game->DoBonusJoker(1, from));
                game->ReleaseEndCheck();
            }
            break;
    }
    co_await engine::Wait(2.3333333f);
    // The index is raised first because SetRewardContent reads it to choose the next reward.
    SetBonusIndex(BonusIndex() + 1);
    SetRewardContent();
}

engine::Routine ComboBonus::CoinPayout() {
    Effect("coin_appear");
    engine::GameObject* bar = bonusAnimator.Get();
    engine::GameObject* end = transformCoinsEnd.Get();
    for (int i = 0; i < 5; ++i) {
        if (bar && end) {
            engine::GameObject* coin = engine::CreateUiObject(*bar, "RotateCoin");
            engine::RectTransform::Of(*coin).SetSizeDelta({56, 56});
            auto* image = coin->AddComponent<engine::Image>();
            image->SetSprite(ArtLibrary::Get("icon/coin"));
            image->raycastTarget = false;
            engine::Transform& t = coin->transform();
            t.SetLocalPosition({0, 0, -1});
            t.SetLocalScale({0, 0, 1});
            // The coin is invisible for 0.15 seconds, grows until 0.3, then shrinks slowly in
            // flight. The second tween's delay is the first one's delay plus its length, so they
            // do not overlap.
            engine::DoScale(t, {0.8f, 0.8f, 1}, 0.15f).SetDelay(0.15f);
            engine::DoScale(t, {0.7f, 0.7f, 1}, 1.1833333f).SetDelay(0.3f);
            const engine::Vec3 target = end->transform().position();
            // Only x and y follow the counter; the coin keeps its own depth.
            engine::DoMove(t, {target.x, target.y, t.position().z}, 1.5166667f)
                .SetDelay(0.15f)
                .SetEase(engine::Ease::InBack)
                .OnComplete([end = engine::Handle<engine::GameObject>(end)] {
                    Effect("coin_bonus");
                    engine::GameObject* counter = end.Get();
                    if (!counter) return;
                    engine::GameObject* sparkle =
                        engine::CreateUiObject(*counter, "particle_add_gold_effect");
                    engine::RectTransform::Of(*sparkle).SetSizeDelta({110, 110});
                    auto* glow = sparkle->AddComponent<engine::Image>();
                    glow->SetSprite(ArtLibrary::Get("pyramid/combo/spark"));
                    glow->raycastTarget = false;
                    engine::Destroy(sparkle, 2.5f);
                });
            // The flight ends at about 1.67 seconds, just before this, so the landing callback
            // runs first.
            engine::Destroy(coin, 1.7f);
        }
        co_await engine::Wait(0.05f);
    }
    co_await engine::Wait(1.7f);
    // Paid even when the bar or the counter is missing and no coin was drawn.
    DataManager::ChangeGoldCount(bonusCount);
}

void ComboBonus::ClearCombo() {
    if (!IsActive() || !gameObject().activeInHierarchy()) return;
    currentCombo = 0;
    StartCoroutine(Clearing());
}

// Puts out the slots that are not at rest, then returns the whole row to "init" about 0.67 seconds
// after the draw.
engine::Routine ComboBonus::Clearing() {
    for (int i = 0; i < 6; ++i)
        if (slotState_[static_cast<std::size_t>(i)] != "init") SetSlot(i, "hide");
    co_await engine::Wait(0.5f);
    // Restores full size in case a punch or the opening scale left the bar at another one.
    if (engine::GameObject* bar = bonusAnimator.Get()) bar->transform().SetLocalScale({1, 1, 1});
    co_await engine::Wait(0.16666667f);
    for (int i = 0; i < 6; ++i)
        SetSlot(i, "init");
}

void ComboBonus::Update() {
    // Developer keys: a joker, the coins or three cards, only in builds with developer keys on.
    GameManager* game = GameManager::instance();
    if (!game) return;
    const engine::GameObject* bar = bonusAnimator.Get();
    const engine::Vec3 from = bar ? bar->transform().position() : engine::Vec3{};
    if (engine::Input::GetDeveloperKeyDown(engine::Key::Z)) game->StartCoroutine(game->DoBonusJoker(1, from));
    // Pays the current bonusCount without moving the index or the slots.
    if (engine::Input::GetDeveloperKeyDown(engine::Key::X)) StartCoroutine(CoinPayout());
    if (engine::Input::GetDeveloperKeyDown(engine::Key::C))
        game->StartCoroutine(game->DoBonusCards(3, 3, from));
}

}  // namespace pyramid
