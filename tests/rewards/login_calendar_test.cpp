// The live login calendar: a day a midnight of the corrected clock, its rewards, the automatic opening
// once per 12 hours, and the claim button that acts only while a day is ready.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/time/time_manager.h"
#include "rewards/login/daily_login_mode.h"
#include "rewards/login/daily_login_model.h"
#include "rewards/login/ui_daily_login.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

const engine::DateTime kNow{2026, 12, 27, 12, 0, 0};

class LoginCalendar : public ::testing::Test {
  protected:
    LoginCalendar() {
        // The corrected clock starts from the phone's clock: a fixed one, so the day does not depend on
        // today's date.
        engine::DeviceClock::Install(&phone);
        RegisterSharedPopupPrefabs();
        clock = world.scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
        world.Boot();
        // Set after Boot(), so these values replace whatever the manager took on while starting.
        clock->dateTime = kNow;
        clock->isNetworkTimeReady = true;
        // Eight is the lowest number of open levels at which the calendar runs; with seven it
        // answers -1.
        LevelDataManager::Instance().SetOpenLevelsCount(8);
    }
    ~LoginCalendar() override { engine::DeviceClock::Install(nullptr); }
    // Declared ahead of `world`, so it is destroyed after it; by then the destructor body has
    // already uninstalled it.
    engine::TestDeviceClock phone{kNow};
    panels_test::PanelTestWorld world;
    TimeManager* clock = nullptr;
    DailyLoginMode& mode = DailyLoginMode::Instance();
};

}  // namespace

TEST_F(LoginCalendar, TheCalendarWaitsForTheClockAndEightOpenLevels) {
    // 0 means that a day can be claimed now, a positive number is the seconds to wait, and -1
    // means that the calendar cannot tell or is not open.
    EXPECT_EQ(mode.GetNextBonusTime(), 0);
    clock->isNetworkTimeReady = false;
    EXPECT_EQ(mode.GetNextBonusTime(), -1);
    EXPECT_FALSE(mode.CanPopUp());
    clock->isNetworkTimeReady = true;
    LevelDataManager::Instance().SetOpenLevelsCount(7);
    EXPECT_EQ(mode.GetNextBonusTime(), -1);
}

TEST_F(LoginCalendar, AClaimJustBeforeMidnightOpensTheNextDayAtMidnight) {
    clock->dateTime = engine::DateTime(2026, 12, 27, 23, 59, 59);
    mode.SaveBonusTime();
    EXPECT_EQ(mode.BonusIndex(), 1);
    // The wait runs to the next midnight, not for 24 hours, so a claim at 23:59:59 leaves one
    // second.
    EXPECT_EQ(mode.GetNextBonusTime(), 1);
    clock->dateTime = engine::DateTime(2026, 12, 28, 0, 0, 0);
    EXPECT_EQ(mode.GetNextBonusTime(), 0);
    // A clock set back before the stored day waits with -1.
    clock->dateTime = engine::DateTime(2026, 12, 26, 12, 0, 0);
    EXPECT_EQ(mode.GetNextBonusTime(), -1);
}

TEST_F(LoginCalendar, TheDayCounterWrapsAfterTheSeventhDay) {
    // The index counts from 0, so 6 is the seventh day and the claim goes back to 0.
    mode.SetBonusIndex(6);
    mode.SaveBonusTime();
    EXPECT_EQ(mode.BonusIndex(), 0);
}

TEST_F(LoginCalendar, TheMenuOpensItByItselfOncePerTwelveHoursWhileADayWaits) {
    ASSERT_TRUE(mode.CanPopUp());
    mode.SavePopUpTime();
    // 12 hours are 43200 seconds: one second less still blocks the opening, and the exact value
    // allows it.
    clock->dateTime = kNow.AddSeconds(43199);
    EXPECT_FALSE(mode.CanPopUp());
    clock->dateTime = kNow.AddSeconds(43200);
    EXPECT_TRUE(mode.CanPopUp());
    mode.SaveBonusTime();  // claimed: nothing waits until the next midnight
    EXPECT_FALSE(mode.CanPopUp());
}

TEST_F(LoginCalendar, EachDayGrantsItsBoosters) {
    struct Case {
        int day;
        int tool;  // -1: the undo count
        // Takes the same ids as `tool`, with -2 for a day that grants only one thing.
        int otherTool;
    };
    // Only the last two days grant a pair: day 5 gives tool 0 and an undo, day 6 an undo and tool
    // 2.
    const Case cases[] = {{0, 4, -2}, {1, -1, -2}, {2, 5, -2}, {3, 6, -2},
                          {4, 1, -2}, {5, 0, -1},  {6, -1, 2}};
    const auto count = [](int tool) {
        return tool == -1 ? DataManager::GetUnDoCount() : DataManager::GetToolCount(tool);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const int before = count(c.tool);
        // -2 must not reach `count`, which would pass it on as a tool id.
        const int otherBefore = c.otherTool == -2 ? 0 : count(c.otherTool);
        UIDailyLogin::GrantDay(c.day);
        EXPECT_EQ(count(c.tool), before + 1);
        if (c.otherTool != -2) {
            EXPECT_EQ(count(c.otherTool), otherBefore + 1);
        }
    }
    EXPECT_EQ(UIDailyLogin::PopupContent(0), "You have got 1 Add 3 cards");
    EXPECT_EQ(UIDailyLogin::PopupContent(5), "You have got 1 Joker 1 Undo");
}

TEST_F(LoginCalendar, AClaimTapWhileTheNextDayWaitsGrantsAndStampsNothing) {
    engine::GameObject* root = world.scene.CreateObject("Calendar");
    auto* panel = root->AddComponent<UIDailyLogin>();
    auto* claim = world.scene.CreateObject("Claim")->AddComponent<engine::Button>();
    panel->buttonClaim = claim;
    world.Step();

    mode.SaveBonusTime();  // today is claimed: the next day waits for midnight
    const std::string stamp = world.store.GetString(DailyLoginMode::kBonusTimeKey, "");
    panel->RefreshContent();
    EXPECT_FALSE(claim->interactable());
    const int undo = DataManager::GetUnDoCount();
    // The handler is called directly, past the disabled button, so the refusal has to come from
    // the handler itself.
    panel->OnButtonClaimTaped();
    // The 1 comes from the SaveBonusTime call above; the tap must not add to it.
    EXPECT_EQ(mode.BonusIndex(), 1);
    EXPECT_EQ(world.store.GetString(DailyLoginMode::kBonusTimeKey, ""), stamp);
    EXPECT_EQ(DataManager::GetUnDoCount(), undo);

    // At midnight day 2 (one undo) can be claimed, once.
    clock->dateTime = engine::DateTime(2026, 12, 28, 0, 0, 1);
    panel->RefreshContent();
    EXPECT_TRUE(claim->interactable());
    panel->OnButtonClaimTaped();
    // The first tap moved the index to 2 and stamped today. A second grant would give tool 5, not
    // an undo, so it is the index check below that would reveal it.
    panel->OnButtonClaimTaped();
    EXPECT_EQ(DataManager::GetUnDoCount(), undo + 1);
    EXPECT_EQ(mode.BonusIndex(), 2);
    EXPECT_FALSE(claim->interactable());
}

// Uses no fixture and no TimeManager, since this model reads the phone's clock directly. The store
// is installed before Instance() is first called.
TEST(PyramidLoginCalendar, ItRunsOnThePhonesClockFromSixLevelsAndContinuesTheSharedDayCounter) {
    engine::MemoryStore store;
    engine::PlayerPrefs::Install(&store);
    engine::TestDeviceClock phone{engine::DateTime{2026, 12, 27, 23, 0, 0}};
    engine::DeviceClock::Install(&phone);
    DailyLoginModel& model = DailyLoginModel::Instance();
    LevelDataManager::Instance().SetOpenLevelsCount(5);
    EXPECT_EQ(model.GetNextBonusTime(), -1);
    LevelDataManager::Instance().SetOpenLevelsCount(6);
    EXPECT_EQ(model.GetNextBonusTime(), 0);
    // Written to the store after the model exists, so the claim has to read the shared index
    // afresh: 3 becomes 4.
    store.SetInt(DailyLoginMode::kBonusIndexKey, 3);  // the live calendar got this far
    model.SaveBonusTime();
    EXPECT_EQ(model.BonusIndex(), 4);
    EXPECT_EQ(model.GetNextBonusTime(), 3600);  // the next midnight of the phone
    phone.SetNow(phone.Now().AddSeconds(3600));
    EXPECT_EQ(model.GetNextBonusTime(), 0);
    // Both globals point at locals of this test and must be cleared before those go out of scope.
    engine::DeviceClock::Install(nullptr);
    engine::PlayerPrefs::Install(nullptr);
}
