// The jackpot's model: the free drops with the first-play gift and the 48-hour refill the icon gives,
// the likes' cooldown (across a year's end too) and the invented winner's time.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/rewards/jackpot/jackpot_world.h"

namespace {

using jackpot_test::JackpotWorld;

// Builds the jackpot icon by hand, wiring the item's handles to a countdown text and a badge, so
// that the tests can see what the model's state does to the icon.
class JackpotModel : public ::testing::Test {
  protected:
    // The default time lets the test framework construct the fixture without arguments, while a
    // derived fixture can start the world at another moment.
    explicit JackpotModel(engine::DateTime now = {2026, 6, 15, 12, 0, 0}) : world(now) {
        holder = world.scene.CreateObject("JackpotIcon");
        engine::RectTransform::Of(*holder);
        holder->SetParent(world.canvas, false);
        item = holder->AddComponent<JackpotItem>();
        // The text gets a parent of its own because the countdown is hidden through that parent,
        // apart from the icon and its badge.
        auto* frame = world.scene.CreateObject("Frame");
        frame->SetParent(holder, false);
        auto* text = world.scene.CreateObject("Time");
        text->SetParent(frame, false);
        item->textLeftTime = engine::Handle<engine::Text>(text->AddComponent<engine::Text>());
        badge = world.scene.CreateObject("Badge");
        badge->SetParent(holder, false);
        item->objTips = engine::Handle<engine::GameObject>(badge);
    }
    // Members are initialised in this order, so the world exists before the model's instance is
    // first asked for. The pointers below refer to objects created through its scene.
    JackpotWorld world;
    JackpotModle& model = JackpotModle::Instance();
    engine::GameObject* holder = nullptr;
    engine::GameObject* badge = nullptr;
    JackpotItem* item = nullptr;
};

TEST_F(JackpotModel, TenOpenLevelsBringTheFirstPlayGiftAndTheFirstRefreshStartsThePeriod) {
    world.store.SetInt("JackpotFreeTimes", 1);  // the first run's drop
    LevelDataManager::Instance().SetOpenLevelsCount(9);
    // Nine levels are one too few: the icon switches itself off and no refill period is started.
    item->RefreshContent();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(model.GetNextJackpotTime(), -1);

    LevelDataManager::Instance().SetOpenLevelsCount(10);
    // The refresh at nine levels left the icon off. Once it is on again the gift must show, one
    // drop becoming three, without a call to RefreshContent here.
    holder->SetActive(true);
    EXPECT_EQ(JackpotModle::GetFreeCount(), 3);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(world.store.GetInt("FirstPlayJackpot", 0), -1);
    EXPECT_EQ(model.GetNextJackpotTime(), -1);  // started now: not yet past
    world.clock.SetNow(world.clock.Now().AddSeconds(10));
    // 172800 seconds less 10 leaves 172790, shown as 47:59:50 below.
    EXPECT_EQ(model.GetNextJackpotTime(), JackpotModle::kRefillSeconds - 10);
    item->RefreshContent();
    EXPECT_EQ(item->textLeftTime.Get()->text(), "47:59:50");
}

TEST_F(JackpotModel, APeriodEndingAddsOneDropOnlyWhenNoneIsHeld) {
    LevelDataManager::Instance().SetOpenLevelsCount(12);
    // Turns the first-play gift off, which would otherwise raise the drop counts checked here.
    JackpotModle::SetFirstPlay(false);
    world.store.SetInt("JackpotFreeTimes", 1);
    model.ChangeJackpotTime();
    // Exactly the full period already counts as ended.
    world.clock.SetNow(world.clock.Now().AddSeconds(JackpotModle::kRefillSeconds));
    item->RefreshContent();
    EXPECT_EQ(JackpotModle::GetFreeCount(), 1);  // one held: none added, a new period
    // The text's parent is the Frame object, so this checks that the frame is off, not the text
    // itself.
    EXPECT_FALSE(item->textLeftTime.Get()->gameObject().parent()->activeSelf());
    model.ChangeFreeCount(-1);
    // The previous refresh began a new period at its own time, so the clock must run a whole
    // period again; with no drop held, this one adds a drop.
    world.clock.SetNow(world.clock.Now().AddSeconds(JackpotModle::kRefillSeconds + 1));
    item->RefreshContent();
    EXPECT_EQ(JackpotModle::GetFreeCount(), 1);
    // Taking five from one stops at 0 instead of storing -4.
    model.ChangeFreeCount(-5);
    EXPECT_EQ(JackpotModle::GetFreeCount(), 0);
}

TEST_F(JackpotModel, TheClockTickRefreshesTheIconsCountdown) {
    LevelDataManager::Instance().SetOpenLevelsCount(12);
    JackpotModle::SetFirstPlay(false);
    model.ChangeJackpotTime();
    world.clock.SetNow(world.clock.Now().AddSeconds(100));
    // The tick is called by hand and must reach the icon by itself. The time left comes from the
    // clock, not from counting ticks: one tick after 100 seconds shows 172700 seconds, 47:58:20.
    model.TimePassOneSeconds();
    EXPECT_EQ(item->textLeftTime.Get()->text(), "47:58:20");
    world.clock.SetNow(world.clock.Now().AddSeconds(1));
    model.TimePassOneSeconds();
    EXPECT_EQ(item->textLeftTime.Get()->text(), "47:58:19");
}

TEST_F(JackpotModel, LikesStopAtFiveAndTheirCooldownCounts) {
    JackpotModle::SetJackpotGoodCount(4);
    model.ChangeJackpotGoodCount(1);
    // The first like goes from 4 to 5; this second one is over the limit and changes nothing.
    model.ChangeJackpotGoodCount(1);
    EXPECT_EQ(JackpotModle::GetJackpotGoodCount(), 5);
    EXPECT_EQ(JackpotModle::GetJackpotGoodTime(), 0);  // never liked: keys missing read as now
    // The argument is in hours, the value read back in seconds: 3 becomes 10800.
    JackpotModle::ChangeJacpotGoodTime(3);
    EXPECT_EQ(JackpotModle::GetJackpotGoodTime(), 3 * 3600);
    world.clock.SetNow(world.clock.Now().AddHours(3).AddSeconds(1));
    // A finished cooldown may read as zero or below, so "over" has to be tested as not above 0.
    EXPECT_LE(JackpotModle::GetJackpotGoodTime(), 0);
    JackpotModle::SetJackpotDropCount(-3);
    EXPECT_EQ(JackpotModle::GetJackpotDropCount(), 0);
}

class JackpotYearEnd : public JackpotModel {
  protected:
    // At 23:00 on 31 December a five-hour cooldown ends at 04:00 on 1 January, which puts its end
    // in another year than its start.
    JackpotYearEnd() : JackpotModel({2026, 12, 31, 23, 0, 0}) {}
};

TEST_F(JackpotYearEnd, ALikeOnTheLastDayOfTheYearDoesNotLockLikesForAYear) {
    JackpotModle::ChangeJacpotGoodTime(5);
    EXPECT_EQ(JackpotModle::GetJackpotGoodTime(), 5 * 3600);
    // Checked on 1 January the stored day 365 lies ahead of day 1: read as last year's, the minute left
    // is a minute, not a year.
    world.clock.SetNow({2027, 1, 1, 3, 59, 0});
    EXPECT_EQ(JackpotModle::GetJackpotGoodTime(), 60);
    world.clock.SetNow({2027, 1, 1, 4, 0, 1});
    EXPECT_EQ(JackpotModle::GetJackpotGoodTime(), -1);
    // A damaged stored day far ahead counts as over.
    world.store.SetInt("JackpotGoodTimeYear", 200);
    // Despite its name the key holds a day of the year. Day 200 seen from day 1 is 199 days ahead,
    // which would otherwise block likes for months.
    EXPECT_LE(JackpotModle::GetJackpotGoodTime(), 0);
}

// Hour 12 with minute -3 means 11:57, so at 12:01 the win is 1 - (-3) = 4 minutes old. By 14:30
// only whole hours are shown.
TEST_F(JackpotModel, TheInventedWinsTimeCountsFromANegativeMinute) {
    world.clock.SetNow({2026, 6, 15, 12, 1, 0});
    world.store.SetInt("JackpotWinnerTimeHour", 12);
    world.store.SetInt("JackpotWinnerTimeMinute", -3);
    EXPECT_EQ(JackpotModle::GetJackpotWinnerTime(), "4 min ago");
    world.clock.SetNow({2026, 6, 15, 14, 30, 0});
    EXPECT_EQ(JackpotModle::GetJackpotWinnerTime(), "2 hour ago");
    JackpotModle::SetJackpotWinnerTime();
    // At half past, a win one to four minutes old is stored as minute 26 to 29, so the plain
    // subtraction works without crossing an hour.
    const int minutesAgo = 30 - world.store.GetInt("JackpotWinnerTimeMinute", 0);
    EXPECT_GE(minutesAgo, 1);
    EXPECT_LE(minutesAgo, 4);
}

}  // namespace
