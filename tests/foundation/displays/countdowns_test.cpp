/*
 * Checks two readouts: the time left of a 24-hour unlimited period, and the frame rate. The start
 * of the period is stored as day of the year, hour, minute and second, and ShowUnlimitedTime
 * measures it against the world's clock at each refresh. Clock and frames move separately: SetNow
 * changes the time of day and Run lets the refresh happen, so a test sets the clock first and then
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/displays/show_fps.h"
#include "foundation/displays/show_unlimited_time.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

class UnlimitedTime : public ::testing::Test {
  protected:
    // The period began `elapsed` seconds before 2024-03-10 12:00:00.
    void StartedSecondsAgo(int elapsed) {
        world.clock.SetNow(engine::DateTime(2024, 3, 10, 12, 0, 0));
        // Subtracting from the full date lets the day roll back: 86399 seconds earlier is 9 March,
        // 12:00:01, so day 69 is stored and not 70.
        const engine::DateTime began = engine::DateTime(2024, 3, 10, 12, 0, 0).AddSeconds(-elapsed);
        world.store.SetInt("UnLimitLife_Day", began.dayOfYear());
        world.store.SetInt("UnLimitLife_Hour", began.hour());
        world.store.SetInt("UnLimitLife_Minute", began.minute());
        world.store.SetInt("UnLimitLife_Second", began.second());
    }
    ShowUnlimitedTime& Countdown() {
        engine::GameObject& object = world.Ui("UnlimitedTime");
        auto* countdown = object.AddComponent<ShowUnlimitedTime>();
        countdown->time = world.Ui("Text", &object).AddComponent<engine::Text>();
        return *countdown;
    }
    widgets_test::WidgetWorld world;
};

TEST_F(UnlimitedTime, CountsDownTheLastSecondsOfTheDay) {
    StartedSecondsAgo(86399);
    ShowUnlimitedTime& countdown = Countdown();
    world.Boot();
    // A day has 86400 seconds, and 86400 - 86399 leaves 1.
    EXPECT_EQ(countdown.time->text(), "00:00:01");
    world.clock.SetNow(world.clock.Now().AddSeconds(1));
    world.Run(1);
    // After exactly 24 hours nothing is left, but the countdown still shows. Only a second later
    // does it hide itself and end its repeating ShowTimer call.
    EXPECT_EQ(countdown.time->text(), "00:00:00");
    EXPECT_TRUE(countdown.gameObject().activeSelf());
    world.clock.SetNow(world.clock.Now().AddSeconds(1));
    world.Run(1);
    EXPECT_FALSE(countdown.gameObject().activeSelf());
    EXPECT_FALSE(countdown.IsInvoking("ShowTimer"));
}

TEST_F(UnlimitedTime, FirstRunKeysHideItAtOnceSaveInTheYearsFirstSecond) {
    // Day 0 acts as the day before 1 January. On 10 March, day 70, such a period is long over and
    // hides at once. At midnight on day 1 exactly 24 hours have passed, which still counts as
    // running with 0 left.
    world.store.SetInt("UnLimitLife_Day", 0);
    world.clock.SetNow(engine::DateTime(2024, 3, 10, 12, 0, 0));
    ShowUnlimitedTime& later = Countdown();
    world.Boot();
    EXPECT_FALSE(later.gameObject().activeSelf());

    world.clock.SetNow(engine::DateTime(2025, 1, 1, 0, 0, 0));
    ShowUnlimitedTime& newYear = Countdown();
    world.Run(1);  // its text is given after it was enabled: the next refresh fills it
    EXPECT_TRUE(newYear.gameObject().activeSelf());
    EXPECT_EQ(newYear.time->text(), "00:00:00");
}

// Only the day of the year is kept: a period begun on New Year's Eve goes on counting into January.
TEST_F(UnlimitedTime, APeriodBegunOnNewYearsEveCountsOnAcrossTheYear) {
    world.store.SetInt("UnLimitLife_Day", engine::DateTime(2024, 12, 31, 23, 0, 0).dayOfYear());
    world.store.SetInt("UnLimitLife_Hour", 23);
    world.store.SetInt("UnLimitLife_Minute", 0);
    world.store.SetInt("UnLimitLife_Second", 0);
    // The start is day 366 of a leap year and the present is day 1, so simply subtracting the days
    // would give a negative span. Two hours have really passed, which leaves 24 - 2 = 22.
    world.clock.SetNow(engine::DateTime(2025, 1, 1, 1, 0, 0));
    ShowUnlimitedTime& countdown = Countdown();
    world.Boot();
    EXPECT_TRUE(countdown.gameObject().activeSelf());
    EXPECT_EQ(countdown.time->text(), "22:00:00");
}

TEST(FrameRate, HiddenReadoutCountsNothingYetSetsTheTarget) {
    widgets_test::WidgetWorld world;
    engine::GameObject& object = world.Ui("FPS");
    auto* fps = object.AddComponent<ShowFPS>();
    fps->textMesh = world.Ui("Text", &object).AddComponent<engine::Text>();
    world.Boot();
    world.Run(0.5f);
    // The target is set even when the readout is off. Only the text and the counting depend on
    // showFPS.
    EXPECT_EQ(engine::Time::targetFrameRate(), 100);
    EXPECT_FALSE(fps->textMesh->gameObject().activeSelf());
    EXPECT_EQ(fps->fps(), 0);
}

TEST(FrameRate, ShownReadoutGivesTheRateOfTheLastFrames) {
    widgets_test::WidgetWorld world;
    engine::GameObject& object = world.Ui("FPS");
    auto* fps = object.AddComponent<ShowFPS>();
    fps->showFPS = true;
    fps->refreshRate = 0.5f;
    fps->textMesh = world.Ui("Text", &object).AddComponent<engine::Text>();
    world.Boot();
    // The world's frames last 0.05 seconds, so 20 of them fit into this second. The text gives
    // this measured rate and not the target, and the half-second refresh has come round by then.
    world.Run(1);
    EXPECT_EQ(fps->textMesh->text(), "FPS: 20");
}

}  // namespace
