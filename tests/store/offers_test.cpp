// The timed offers (the icon, the rule evaluator, the sale badge, the offer pager) and the host-state
// widgets, in the game's scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "store/offers/offer_pages.h"
#include "store/offers/sale_off.h"
#include "store/timer_gift_icon.h"
#include "store/widgets/host_state_widgets.h"
#include "tests/store/store_test_world.h"

namespace {

using engine::PlayerPrefs;
using GiftType = TimerGiftIcon::GiftType;

class OffersTest : public ::testing::Test {
  protected:
    // The widgets stand on the level scene.
    void SetUp() override { ASSERT_TRUE(store.enteredLevelScene); }

    // Looks among inactive objects as well, since the icons and pages under test are often hidden.
    // The result is null when the object or the component is missing, so callers check it before
    // use.
    template <class T>
    T* Component(const std::string& name) {
        engine::GameObject* object = store.world.scene().FindIncludingInactive(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Writes the end time of an offer straight into storage, under the key that carries the gift's
    // name. It is counted from the device clock, so moving that clock forward lets the offer run
    // out. Nothing is told about the change: the icon notices it on its next refresh, and the
    // pager when it opens.
    static void Arm(GiftType type, int seconds) {
        const engine::DateTime end = engine::DeviceClock::Installed()->Now().AddSeconds(seconds);
        Utility::SaveTime("time_limited_gift_end_time" + TimerGiftIcon::GiftName(type), end);
    }

    // The flag makes the world enter the level scene while it is built. SetUp then checks the
    // result, because a fatal assertion cannot be used in a constructor.
    store_test::StoreWorld store{true};
};

TEST_F(OffersTest, TheRuleEvaluatorFiresEachGroupOnceAndTheShortAnswerIsAlwaysNo) {
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel());
    // The fixed data is shared by the whole program, so a copy is kept and put back at the end.
    // The checks in between do not stop the test on failure, which means the restoring line is
    // always reached.
    const GiftData original = DataManager::FixedData();
    GiftData gifts = original;
    gifts.starterPack.triggerTypes = {{GiftData::TriggerType::PassCount}};
    // The value packs two numbers together: 1203 is met when the pass count for 12 reaches 3. Two
    // passes are not enough, and the third one fires the rule.
    gifts.starterPack.triggerValues = {{1203}};
    gifts.jokerPack.triggerTypes.clear();
    gifts.jokerPack.triggerValues.clear();
    DataManager::SetFixedData(gifts);
    DataManager::ChangePassCount(12, 2);
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));
    DataManager::ChangePassCount(12, 1);
    EXPECT_TRUE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));
    // The fired group is remembered in a preference made of the pack's name and the group's index.
    // That is why the same question is answered with no right afterwards, although the pass count
    // still fits.
    EXPECT_EQ(PlayerPrefs::GetInt("GiftIndexStarterPack0"), 1);
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));  // a group fires once
    EXPECT_TRUE(TimerGiftIcon::ShowGiftPanel(GiftType::JokerPack));     // a pack without groups
    DataManager::SetFixedData(original);
}

TEST_F(OffersTest, TheIconShowsTheShorterOfTwoArmedPacksAndHidesWhenBothHavePassed) {
    auto* icon = Component<TimerGiftIcon>("TimerGiftIcon");
    ASSERT_NE(icon, nullptr);
    // A little over a second, so that the icon has refreshed at least once. The same wait follows
    // each change of the offers below.
    store.world.Advance(1.1);
    EXPECT_FALSE(icon->slot->activeSelf());
    Arm(GiftType::LivesBundle, 3600);
    Arm(GiftType::JokerPack, 125);
    store.world.Advance(1.1);
    EXPECT_TRUE(icon->slot->activeSelf());
    // The joker pack has about 124 of its 125 seconds left, and that is shorter than the hour of
    // the other pack. Only hours and minutes are compared, because the seconds depend on when the
    // refresh falls.
    EXPECT_EQ(icon->timeText->text().substr(0, 6), "00:02:");
    EXPECT_EQ(TimerGiftIcon::TimeText(5 * 3600 + 7 * 60 + 9), "05:07:09");
    // 3700 s is past the end of both packs, including the one that was armed for 3600 s. The time
    // left is then reported as 0 and not as a negative number.
    store.world.clock().Advance(3700);
    store.world.Advance(1.1);
    EXPECT_FALSE(icon->slot->activeSelf());
    EXPECT_EQ(TimerGiftIcon::GetTimerPackTime(GiftType::LivesBundle), 0);
}

TEST_F(OffersTest, TheSaleBadgeCountsOnlyWhileShownAndReArmsAtThirtyAndFiftyForANonBuyer) {
    auto* sale = Component<SaleOff>("SaleOff");
    ASSERT_NE(sale, nullptr);
    // Written by the first run before any badge was enabled, and counted only while shown since.
    EXPECT_GT(SaleOff::TimeLeft(), 32 * 3600 - 10);
    // Ten sprites named after their digits stand in for the artwork, so the pictures the badge
    // picks can be read back as text.
    std::vector<engine::SpritePtr> digits;
    for (int d = 0; d < 10; ++d) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::to_string(d);
        digits.push_back(sprite);
    }
    sale->timer1Sprite = digits;
    PlayerPrefs::SetInt("SaleTimerHour", 32);
    PlayerPrefs::SetInt("SaleTimerMinute", 0);
    PlayerPrefs::SetInt("SaleTimerSecond", 0);
    // The badge takes its time from the preferences when it is enabled. It is switched off and on
    // so that the values written above replace the ones it was already counting.
    sale->gameObject().SetActive(false);
    sale->gameObject().SetActive(true);
    store.world.Advance(0.05);
    // The first second is taken off as soon as the badge is enabled: 32:00:00 reads 31:59:59 after
    // only 0.05 s.
    EXPECT_EQ(sale->timer[0]->text(), "31:59:59");
    std::string shown;
    // There is one image for each digit and none for the colons, so 31:59:59 becomes 315959. A
    // missing sprite would show up as a dash.
    for (const auto& image : sale->timerImage1)
        shown += image->sprite() ? image->sprite()->name : "-";
    EXPECT_EQ(shown, "315959");
    sale->gameObject().SetActive(false);
    store.world.Advance(5);
    EXPECT_EQ(SaleOff::TimeLeft(), 32 * 3600 - 1);  // not shown, not counted

    PlayerPrefs::SetInt("SaleTimerHour", 0);
    PlayerPrefs::SetInt("SaleTimerMinute", 0);
    // One second is left, and the badge is still hidden, so the value is picked up when it is
    // enabled. After 1.1 s the time has run out and the SaleOff preference marks the sale as over.
    PlayerPrefs::SetInt("SaleTimerSecond", 1);
    sale->gameObject().SetActive(true);
    store.world.Advance(1.1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaleOff"), 1);

    // With 30 levels open, enabling the badge starts a new sale of two hours and clears the mark.
    // The first second is again gone at once, hence 01:59:59. The separate preference for level 30
    // records that this restart has been used.
    LevelDataManagerCV::Instance().SetOpenLevelsCount(30);
    sale->gameObject().SetActive(false);
    sale->gameObject().SetActive(true);
    store.world.Advance(0.05);
    EXPECT_EQ(PlayerPrefs::GetInt("SaleOff"), 0);
    EXPECT_EQ(sale->timer[0]->text(), "01:59:59");
    EXPECT_EQ(PlayerPrefs::GetInt("ResetSaleOffInLevel30"), 1);

    // The second run-out at 50 levels re-arms once more; then no more.
    PlayerPrefs::SetInt("SaleTimerHour", 0);
    PlayerPrefs::SetInt("SaleTimerMinute", 0);
    PlayerPrefs::SetInt("SaleTimerSecond", 0);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(50);
    sale->gameObject().SetActive(false);
    sale->gameObject().SetActive(true);
    store.world.Advance(0.05);
    EXPECT_EQ(PlayerPrefs::GetInt("ResetSaleOffInLevel50"), 1);
    EXPECT_EQ(sale->timer[0]->text(), "01:59:59");
}

TEST_F(OffersTest, ABuyerNeverGetsTheSaleBadgeBack) {
    auto* sale = Component<SaleOff>("SaleOff");
    ASSERT_NE(sale, nullptr);
    PlayerPrefs::SetInt("SaleTimerHour", 0);
    PlayerPrefs::SetInt("SaleTimerMinute", 0);
    PlayerPrefs::SetInt("SaleTimerSecond", 0);
    PlayerPrefs::SetInt("SaleOff", 1);
    // The levels are enough for both restarts and the time has run out, as in the test before. The
    // purchase is the one thing that holds the badge back, so neither restart is marked as used.
    PlayerPrefs::SetInt("HaveBoughtGold", 1);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(50);
    sale->gameObject().SetActive(false);
    sale->gameObject().SetActive(true);
    store.world.Advance(1.1);
    EXPECT_EQ(PlayerPrefs::GetInt("ResetSaleOffInLevel30"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ResetSaleOffInLevel50"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SaleOff"), 1);
}

TEST_F(OffersTest, ThePagerShowsPricesAndBonusesScrollsWithinTheArmedPagesAndBuysThroughTheHost) {
    GiftData gifts = DataManager::FixedData();
    const GiftData original = gifts;
    gifts.starterPack.price = "1.99,4.99";
    gifts.progressBooster.bonus = {500, 3, 2, 1, 1};
    DataManager::SetFixedData(gifts);
    // The packs are armed before the panel opens, so that the pager counts three pages.
    Arm(GiftType::StarterPack, 600);
    Arm(GiftType::ProgressBooster, 600);
    Arm(GiftType::ExtraCoins, 600);
    store.panels().EnterPanel(PanelType::TimerGift1);
    store.world.Step();
    auto* pager = dynamic_cast<PanelTimerGift*>(store.panels().GetPanel(PanelType::TimerGift1));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->giftIndexMax, 3);
    auto* sale = Component<PanelSaleOff>("PageSaleOff");
    auto* progress = Component<PanelProgressPack>("PageProgressPack");
    ASSERT_NE(progress, nullptr);
    // The first bonus is a coin amount and is shown plain. The ones after it are numbers of items
    // and get an x in front.
    EXPECT_EQ(progress->bonusText[0]->text(), "500");
    EXPECT_EQ(progress->bonusText[1]->text(), "x3");
    EXPECT_EQ(progress->bonusText[2]->text(), "x2");
    EXPECT_FALSE(pager->last->activeSelf());
    EXPECT_TRUE(pager->next->activeSelf());
    // Five steps would go past the end. The index stops at 2, the last of three pages, where only
    // the button back remains.
    pager->ScrollGift(5);
    EXPECT_EQ(pager->giftIndex, 2);
    EXPECT_TRUE(pager->last->activeSelf());
    EXPECT_FALSE(pager->next->activeSelf());
    EXPECT_EQ(PanelSeasonGift::SeasonOf(2), 3);  // February: the fourth title
    EXPECT_EQ(PanelSeasonGift::SeasonOf(4), 0);

    store.world.host().Clear();
    const int coins = DataManager::GetGoldCount();
    ASSERT_NE(sale, nullptr);
    sale->BuyPack();
    // The pack is product 7, sent to the host as code 57. Coins arrive only after the host has
    // confirmed that product, so the request has to come before the answer.
    EXPECT_EQ(store.world.host().codes(), (std::vector<std::int32_t>{57}));
    store.HostSays(GameHostCallback::kItemBought, "7");
    EXPECT_GT(DataManager::GetGoldCount(), coins);
    DataManager::SetFixedData(original);
}

TEST_F(OffersTest, ThePagerWithNoArmedPageStaysOnTheFirstPlaceWithBothButtonsHidden) {
    store.panels().EnterPanel(PanelType::TimerGift1);
    store.world.Step();
    auto* pager = dynamic_cast<PanelTimerGift*>(store.panels().GetPanel(PanelType::TimerGift1));
    ASSERT_NE(pager, nullptr);
    // With no pages the highest index would work out as -1. The pager must stay at 0 instead, and
    // neither button may offer a way to move.
    EXPECT_EQ(pager->giftIndexMax, 0);
    EXPECT_EQ(pager->giftIndex, 0);
    EXPECT_FALSE(pager->last->activeSelf());
    EXPECT_FALSE(pager->next->activeSelf());
}

TEST_F(OffersTest, HostStateWidgetsFollowLevelsRatingVideosAndTheColourTest) {
    auto* rate = Component<GoodIcon>("HostStateWidgets");
    auto* rank = Component<IconRank>("IconRankHolder");
    auto* item = Component<VideoItem>("VideoItem");
    auto* video = Component<EnterVideo>("Video");
    ASSERT_TRUE(rate && rank && item && video);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(6);
    rate->ShowIcon();
    EXPECT_TRUE(rate->slot->activeSelf());
    // The preferences are set before the event is raised, because the icon decides again from them
    // when it hears that the game was rated.
    PlayerPrefs::SetInt("Rate", 1);
    PlayerPrefs::SetInt("RateIcon", 1);
    (*rate->onRate)();
    EXPECT_FALSE(rate->slot->activeSelf());

    LevelDataManagerCV::Instance().SetOpenLevelsCount(9);
    // OnEnable is called directly to make the icon decide again with the new level count. Nine
    // levels still hide it and ten show it.
    rank->OnEnable();
    EXPECT_FALSE(rank->slot->activeSelf());
    LevelDataManagerCV::Instance().SetOpenLevelsCount(10);
    rank->OnEnable();
    EXPECT_TRUE(rank->slot->activeSelf());

    store.HostSays(GameHostCallback::kVideoReady, "1");
    EXPECT_TRUE(item->objContent->activeSelf());  // at once
    store.world.Step();                           // the counter on the video item starts
    // The count only takes changes, so the difference brings it to exactly 3, and 3 of 5 fills the
    // slider to 0.6.
    DataManager::ChangeVideoCount(3 - DataManager::GetVideoCount());
    video->ShowCount();
    EXPECT_EQ(video->countText->text(), "3/5");
    EXPECT_NEAR(video->slider->fillAmount(), 0.6f, 1e-4f);
    EXPECT_TRUE(video->imgJoker->activeSelf());
    // This time ShowCount is not called: the widget follows the change by itself. That works only
    // after the Step above, which started the counter.
    DataManager::ChangeVideoCount(2);
    EXPECT_EQ(video->countText->text(), "5/5");

    store.HostSays(GameHostCallback::kVideoReady, "0");
    EXPECT_FALSE(item->objContent->activeSelf());

    EXPECT_NEAR(video->slider->fillAmount(), 1.0f, 1e-4f);
    // activeSelf reads the object's own flag, so this shows that the full count hid the joker, and
    // not merely that the content around it is switched off.
    EXPECT_FALSE(video->imgJoker->activeSelf());

    auto* colour = store.world.scene().CreateObject("Add5")->AddComponent<Add5ColorTest>();
    store.world.Step();
    EXPECT_EQ(PlayerPrefs::GetInt("add5_test"), 1);
    // Either group may be drawn, so the test accepts both and derives the expected event from the
    // result.
    const int group = PlayerPrefs::GetInt("add5_color");
    ASSERT_TRUE(group == 1 || group == 2);
    // A second component meets the stored group and must keep it instead of drawing again.
    store.world.scene().CreateObject("Add5Again")->AddComponent<Add5ColorTest>();
    store.world.Step();
    EXPECT_EQ(PlayerPrefs::GetInt("add5_color"), group);  // drawn once per install
    store.world.host().Clear();
    colour->OnButtonTaped();
    colour->OnButtonTaped();
    const std::string event = group == 1 ? "add5_button_blue" : "add5_button_green";
    EXPECT_EQ(store.world.host().statistics(), (std::vector<std::string>{event, event}));
}

}  // namespace
