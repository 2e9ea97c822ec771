// The level map's login calendar in the running game: the ready day pulsing, the collect button paying
// that day's boosters into the tools with the popup and the picture's flight, once per day, the next day
// at the phone's next midnight, and the day counter it shares with the level scene's calendar.
#include <gtest/gtest.h>

#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/ui_successful.h"
#include "rewards/login/daily_login_mode.h"
#include "rewards/login/daily_login_model.h"
#include "rewards/login/panel_daily.h"
#include "tests/rewards/boxes/box_flow_world.h"

namespace {

constexpr const char* kCollect = "UIDailyLogin/Panel/Collect/ButtonCollect";

class MapCalendarFlow : public box_flow::BoxFlow {
  protected:
    void OpenCalendar() {
        if (!world.started()) Start();
        PanelManager::instance()->EnterPanel(PanelType::UIDailyLogin);
        world.Advance(0.5);
        ASSERT_EQ(Top(), "UIDailyLogin");
    }
    PanelDaily& Panel() {
        return *static_cast<PanelDaily*>(PanelManager::instance()->GetPanel(PanelType::UIDailyLogin));
    }
    bool DayShows(int day, const char* mark) {
        return world.Find("/Canvas/PanelManager/UIDailyLogin/Panel/Day" + std::to_string(day) + "/" + mark) !=
               nullptr;
    }
};

TEST_F(MapCalendarFlow, TheReadyDayPaysItsUndoOnceAndTheNextDayComesAtMidnight) {
    OpenCalendar();
    EXPECT_EQ(Panel().day, 1);
    EXPECT_TRUE(DayShows(1, "Ready"));
    EXPECT_FALSE(DayShows(2, "Ready"));
    EXPECT_TRUE(world.Find("/Canvas/PanelManager/UIDailyLogin/Panel/Collect"));
    Picture("map_calendar");
    const int undo = DataManager::GetUnDoCount();

    ASSERT_TRUE(world.TapObject(std::string("/Canvas/PanelManager/") + kCollect));
    ASSERT_TRUE(
        world.TapObject(std::string("/Canvas/PanelManager/") + kCollect));  // a second tap: nothing more
    world.Advance(0.3);
    EXPECT_EQ(DataManager::GetUnDoCount(), undo + 1);
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Undo);
    EXPECT_EQ(UISuccessful::content, "You have got 1 Undo");
    EXPECT_TRUE(PanelOpen("UISuccessful"));
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 1);  // the level scene's calendar goes on from here
    world.Advance(1);
    EXPECT_FALSE(world.Find("/Canvas/PanelManager/UIDailyLogin/Panel/Collect"));
    EXPECT_TRUE(DayShows(1, "Claimed"));
    EXPECT_EQ(Panel().day, 2);
    EXPECT_NE(TextOf("/Canvas/PanelManager/UIDailyLogin/Panel/TimeLeft"), "");
    Picture("map_calendar_claimed");

    // 12:00 now: the next day opens at the phone's midnight, not a day after the claim.
    world.clock().Advance(11 * 3600 + 59 * 60);
    world.Advance(1.5);
    EXPECT_FALSE(world.Find("/Canvas/PanelManager/UIDailyLogin/Panel/Collect"));
    world.clock().Advance(60);
    world.Advance(1.5);
    EXPECT_TRUE(world.Find("/Canvas/PanelManager/UIDailyLogin/Panel/Collect"));
    EXPECT_TRUE(DayShows(2, "Ready"));
    const int foresee = DataManager::GetToolCount(4);
    ASSERT_TRUE(world.TapObject(std::string("/Canvas/PanelManager/") + kCollect));
    world.Advance(0.3);
    EXPECT_EQ(DataManager::GetToolCount(4), foresee + 1);
}

TEST_F(MapCalendarFlow, EachDayGrantsItsOwnBoostersAndTheSeventhStartsTheWeekAgain) {
    struct Day {
        int day;
        std::vector<int> tools;  // tool indices granted one each; 7 stands for the undo count
        UISuccessfullType picture;
    };
    const std::vector<Day> days = {{3, {5}, UISuccessfullType::RemoveBarrier},
                                   {4, {0}, UISuccessfullType::Joker},
                                   {5, {1}, UISuccessfullType::Hammer},
                                   {6, {0, 7}, UISuccessfullType::JokerUndo},
                                   {7, {1, 4}, UISuccessfullType::HammerForeseeACard}};
    const auto count = [](int tool) {
        return tool == 7 ? DataManager::GetUnDoCount() : DataManager::GetToolCount(tool);
    };
    Start();
    for (const Day& d : days) {
        CloseAll();
        world.clock().Advance(86400);
        DailyLoginModel::Instance().SetBonusIndex(d.day - 1);
        OpenCalendar();
        std::vector<int> before;
        for (int tool : d.tools)
            before.push_back(count(tool));
        ASSERT_TRUE(world.TapObject(std::string("/Canvas/PanelManager/") + kCollect)) << d.day;
        world.Advance(0.3);
        for (std::size_t k = 0; k < d.tools.size(); ++k)
            EXPECT_EQ(count(d.tools[k]), before[k] + 1) << d.day;
        EXPECT_EQ(UISuccessful::type, d.picture) << d.day;
        world.Advance(2.5);  // the popup closes by itself
    }
    EXPECT_EQ(DailyLoginModel::Instance().BonusIndex(), 0);
}

TEST_F(MapCalendarFlow, BelowSixOpenLevelsTheCalendarWaitsAndOffersNothing) {
    Start(4);
    PanelManager::instance()->EnterPanel(PanelType::UIDailyLogin);
    world.Advance(1.5);
    EXPECT_FALSE(world.Find("/Canvas/PanelManager/UIDailyLogin/Panel/Collect"));
    EXPECT_EQ(TextOf("/Canvas/PanelManager/UIDailyLogin/Panel/TimeLeft"), "");
    const int undo = DataManager::GetUnDoCount();
    Panel().ButtonCollect();
    world.Advance(0.5);
    EXPECT_EQ(DataManager::GetUnDoCount(), undo);
    EXPECT_EQ(DailyLoginModel::Instance().BonusIndex(), 0);
}

}  // namespace
