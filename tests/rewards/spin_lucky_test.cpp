// The lucky spin: the windows its thresholds open, the weighted sectors, and a spin paid in coins.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "rewards/popup/panel_bonus_get.h"
#include "rewards/spin/panel_spin.h"
#include "rewards/spin_icon.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

// Spin windows are measured on the device clock, so the fixture installs one that stands at a
// fixed time until a test moves it.
class LuckySpin : public ::testing::Test {
  protected:
    LuckySpin() { engine::DeviceClock::Install(&clock); }
    ~LuckySpin() override { engine::DeviceClock::Install(nullptr); }
    engine::TestDeviceClock clock{engine::DateTime{2026, 12, 27, 12, 0, 0}};
    panels_test::PanelTestWorld world;
};

}  // namespace

TEST(LuckySpinSectors, ARollFallsInTheSectorOfItsCumulativeWeight) {
    // Rolls are taken on both sides of a boundary: 14 is the last of sector 0 and 15 the first of
    // sector 1, and likewise 59 and 60, 89 and 90.
    const std::pair<int, int> cases[] = {{0, 0},  {14, 0}, {15, 1}, {59, 3},
                                         {60, 4}, {89, 6}, {90, 7}, {99, 7}};
    for (const auto& [roll, sector] : cases)
        EXPECT_EQ(PanelSpin::SectorFor(roll, 5), sector) << roll;
}

TEST_F(LuckySpin, PassedThresholdsOpenOneWindowARunLowestFirstAndShowThePanelOncePerRow) {
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    // Thirty levels pass both rows, marked by SpinOpen17 and SpinOpen26, but a call opens just the
    // lowest row not yet opened.
    LevelDataManager::Instance().SetOpenLevelsCount(30);
    EXPECT_TRUE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(PanelSpin::index, 0);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 30 * 60);
    EXPECT_EQ(world.store.GetInt("SpinOpen17", 0), 1);

    // Ten minutes into the first window 20 would remain, so reading 30 again proves that the
    // second row started its own window.
    clock.SetNow(clock.Now().AddMinutes(10));
    EXPECT_TRUE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(PanelSpin::index, 1);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 30 * 60);  // a fresh window
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());

    // A row whose panel was shown before opens its window again without the panel.
    world.store.SetInt("SpinOpen26", 0);
    // The call returns false yet still sets the mark back to 1: asking whether to show the spin
    // also changes saved state.
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(world.store.GetInt("SpinOpen26", 0), 1);
    // 31 minutes is one more than a window lasts, and the remaining time stops at 0 instead of
    // going negative.
    clock.SetNow(clock.Now().AddMinutes(31));
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);
    EXPECT_EQ(SpinIcon::TimerText(SpinIcon::GetSpinTime()), "00:00:00");
}

TEST_F(LuckySpin, ASpinCostsFiftyCoinsAndHandsItsSectorToTheRewardPopup) {
    engine::GameObject* root = world.scene.CreateObject("UISpin");
    auto* panel = root->AddComponent<PanelSpin>();
    engine::GameObject* wheel = root->CreateChild("Wheel");
    // The panel is built by hand, so the object it turns has to be assigned before Boot.
    panel->table = wheel;
    world.Boot();

    // One coin short of the price: nothing is taken and the wheel stays still.
    world.store.SetInt("Gold", 49);
    panel->Spin();
    EXPECT_EQ(DataManager::GetGoldCount(), 49);
    EXPECT_FALSE(panel->turning());

    world.store.SetInt("Gold", 50);
    // The popup's vector is static, so it is cleared to make sure that the amounts read later come
    // from this spin.
    PanelBonusGet::normalBonus = {};
    panel->Spin();
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_TRUE(panel->turning());
    panel->Spin();  // a second press while it turns takes nothing
    world.Run(5.2f);
    ASSERT_FALSE(panel->turning());
    const int sector = panel->bonusIndex;
    PanelBonusGet::RewardVector expected{};
    // Slots 0 and 1 hold coins and lives, so sector 0 gives slot 2 and sector 7 gives slot 9, one
    // piece each.
    expected[static_cast<std::size_t>(sector + 2)] = 1;
    EXPECT_EQ(PanelBonusGet::normalBonus, expected);
    // The wheel rests with the sector under the pointer.
    const float rest = std::fmod(wheel->transform().localEulerAngles().z + 3600.0f, 360.0f);
    // Sectors are 45 degrees wide and the wheel turns back by one for each: sector 3 rests at 3600
    // - 135 = 3465, which is 225 degrees. The added 3600 keeps the remainder from being negative.
    EXPECT_NEAR(rest, std::fmod(3600.0f - 45.0f * static_cast<float>(sector), 360.0f), 0.5f);
}
