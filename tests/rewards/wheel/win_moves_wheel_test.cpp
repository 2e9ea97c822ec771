/*
 * Tests the win-moves wheel from its model to its panel. The model compares a saved spin time with
 * the network clock to decide whether a spin is free; the panel then takes the price, turns the
 * wheel and settles on a drawn sector. Even sectors give a tool, odd ones wait for Play On, which
 * hands cards to a static callback. The clock is set by hand, and frames are stepped until the
 * wheel rests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/time/time_manager.h"
#include "rewards/wheel/ui_win_moves_wheel.h"
#include "rewards/wheel/wheel_prefab.h"
#include "rewards/win_moves_wheel_model.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

const engine::DateTime kNow{2026, 12, 27, 12, 0, 0};

class Wheel : public ::testing::Test {
  protected:
    Wheel() {
        RegisterWinMovesWheelPrefab();
        clock = world.scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
        world.Boot();
        // Set after Boot so that the tests begin from this time whatever the start of the scene
        // did to the clock. The ready flag matters too, since the model is not valid without
        // network time.
        clock->dateTime = kNow;
        clock->isNetworkTimeReady = true;
    }
    UIWinMovesWheel& Open() {
        world.ui().OpenPanel(UIPanelType::UIWinMovesWheel);
        world.Step();
        return *static_cast<UIWinMovesWheel*>(world.ui().GetPanel(UIPanelType::UIWinMovesWheel));
    }
    // Spins with the draw fixed by the random seed and lets the wheel come to rest.
    void SpinToRest(UIWinMovesWheel& wheel) {
        wheel.OnButtonSpinTaped();
        // The step limit makes a wheel that never stops fail at the assertion below instead of
        // hanging the test.
        for (int i = 0; i < 400 && wheel.turning(); ++i)
            world.Step();
        // A failed assertion leaves this helper only; the calling test goes on to its next line.
        ASSERT_FALSE(wheel.turning());
    }

    panels_test::PanelTestWorld world;
    TimeManager* clock = nullptr;
    WinMovesWheelModel& model = WinMovesWheelModel::Instance();
};

TEST_F(Wheel, OneFreeSpinEveryFortyEightHoursOfTheClock) {
    EXPECT_EQ(model.GetNextSpinTime(), 0);  // never spun
    model.SaveSpinTime();
    // 48 hours are 48 x 3600 = 172800 seconds, so one second less leaves 1 to wait.
    clock->dateTime = kNow.AddSeconds(172799);
    EXPECT_EQ(model.GetNextSpinTime(), 1);
    clock->dateTime = kNow.AddSeconds(172800);
    EXPECT_EQ(model.GetNextSpinTime(), 0);
    clock->dateTime = kNow.AddSeconds(-10);  // the clock moved back
    // A saved time that lies ahead of the clock gives -1, which keeps it apart from 0, the answer
    // for a free spin.
    EXPECT_EQ(model.GetNextSpinTime(), -1);

    clock->isNetworkTimeReady = false;
    EXPECT_FALSE(model.IsValid());
}

TEST_F(Wheel, TheFreeSpinIsStampedAtTheTapAndThenSpinsCostSeventyCoins) {
    // Exactly the price of one paid spin: the free spin must leave all 70 and the paid one must
    // leave 0.
    world.store.SetInt("Gold", 70);
    UIWinMovesWheel& wheel = Open();
    EXPECT_TRUE(wheel.objSpinFree->activeSelf());
    SpinToRest(wheel);
    EXPECT_EQ(world.store.GetInt("Gold", 0), 70);
    // "0" is the default for a wheel never spun, so any other text shows that the time was saved.
    EXPECT_NE(world.store.GetString("win_move_spin_time", "0"), "0");

    world.Run(2.5f);  // a tool result refreshes the labels 2 s later; reopening does too
    wheel.RefreshContent();
    EXPECT_TRUE(wheel.objSpinGems->activeSelf());
    SpinToRest(wheel);
    EXPECT_EQ(world.store.GetInt("Gold", 0), 0);

    wheel.RefreshContent();
    wheel.OnButtonSpinTaped();  // 0 coins: to the coin shop, the wheel stays still
    EXPECT_FALSE(wheel.turning());
}

TEST_F(Wheel, OddSectorsWaitForPlayOnAndEvenOnesGiveTheirTool) {
    int tools[7] = {};
    int playOns = 0;
    UIWinMovesWheel::addCardsToStock = [&](int count) { playOns += count; };
    // The first spin is free and the other eleven cost 70 each, 770 in all, so coins never run out
    // in the loop.
    world.store.SetInt("Gold", 100000);
    UIWinMovesWheel& wheel = Open();
    for (int seed = 0; seed < 12; ++seed) {
        engine::Random::Global().Seed(static_cast<std::uint64_t>(seed));
        // Lets the previous result's delayed refresh pass before the next spin starts.
        world.Run(2.5f);
        wheel.RefreshContent();
        SpinToRest(wheel);
        // At 45 degrees each the wheel has eight sectors, 0 to 7, and the last one is never
        // expected from a draw.
        EXPECT_LT(wheel.rewardId, 7);
        // The wheel rests within the jitter of the drawn sector.
        const float rest = wheel.rectTransformWheel->transform().localEulerAngles().z;
        const float off = std::fmod(rest - 45.0f * static_cast<float>(wheel.rewardId) + 720.0f, 360.0f);
        // The offset may wrap: resting at 80 for sector 2 gives 80 - 90 + 720 = 710, which is 350,
        // and the smaller of 350 and 10 is taken. The limit of 21 stays inside half a sector, 22.5
        // degrees.
        EXPECT_LE(std::min(off, 360.0f - off), 21.0f) << rest;
        if (wheel.rewardId % 2 == 1) {
            EXPECT_TRUE(wheel.objPlayOn->activeSelf());
        } else {
            // Even sectors are counted by the tool that rewardItems assigns to them, so two
            // sectors with the same tool would add up correctly.
            ++tools[static_cast<int>(wheel.rewardItems[static_cast<std::size_t>(wheel.rewardId)])];
            EXPECT_FALSE(wheel.objPlayOn->activeSelf());
        }
    }
    // The store began without tools, so its totals must equal the counts gathered over the twelve
    // spins.
    for (int t = 0; t < 7; ++t)
        EXPECT_EQ(world.store.GetInt("Tool" + std::to_string(t), 0), tools[t]) << t;
    EXPECT_EQ(playOns, 0);  // nothing granted for cards until Play On
}

TEST_F(Wheel, PlayOnClosesBothPanelsAddsFiveCardsAndLeavesNoCheckBehind) {
    int added = 0;
    UIWinMovesWheel::addCardsToStock = [&](int count) { added += count; };
    world.ui().OpenPanel(UIPanelType::UIAddMovesAndBoosters);  // not built here: the wheel alone is open
    UIWinMovesWheel& wheel = Open();
    // Play On is pressed without a spin, which tests the closing and the cards on their own.
    wheel.OnButtonPlayOnTaped();
    EXPECT_EQ(added, 5);
    EXPECT_EQ(world.ui().openCount(), 0u);
    EXPECT_FALSE(wheel.shouldCheckPopUp);

    // With no callback set, Play On must log a message instead of calling it, and the total stays
    // at the 5 from before.
    UIWinMovesWheel::addCardsToStock = nullptr;
    UIWinMovesWheel& again = Open();
    again.OnButtonPlayOnTaped();
    EXPECT_EQ(added, 5);
    EXPECT_TRUE(world.log.Contains("no level to add cards to"));
}

}  // namespace
