// The daily booster wheel in the running game: its icon from 15 open levels on the corrected clock, a
// spin's turn to its sector, the reward and the day rule.
#include <map>

#include "engine/core/random.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/booster_wheel/ui_daily_booster_wheel.h"
#include "tests/flows/daily_rewards_world.h"

namespace {

using daily_rewards_test::DailyRewardsFlow;

// Takes the booster wheel from its icon through the spin and the payout to the wait for the next
// day, and checks the wheel's angle and animations against the boosters held. The sector is drawn
// at the tap, the turn then eases toward it, and the reward is there once the turn has ended. The
// saved spin day decides the badge, the button and the time left. The last case tries the random
// draw alone, without a world.
class DailyWheelFlow : public DailyRewardsFlow {
  protected:
    using DailyRewardsFlow::DailyRewardsFlow;
    UIDailyBoosterWheel* Wheel() {
        return dynamic_cast<UIDailyBoosterWheel*>(
            UIManager::Instance().GetPanel(UIPanelType::UIDailyBoosterWheel));
    }
    // Kind 7, the undo, has a counter of its own; kinds 0 to 6 are read as tools.
    int Held(int kind) { return kind == 7 ? DataManager::GetUnDoCount() : DataManager::GetToolCount(kind); }
};

TEST_F(DailyWheelFlow, FromFifteenOpenLevelsTheWheelSpinsOnceADay) {
    Enter(15);
    world.Advance(1.1);
    ASSERT_TRUE(Shown("DailyBoosterWheel"));
    EXPECT_TRUE(InLevel("DailyBoosterWheel/WheelButton/Badge"));
    Picture("daily_level_scene");
    ASSERT_TRUE(world.TapObject("WheelButton"));
    world.Advance(0.6);
    UIDailyBoosterWheel* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(Shown("ButtonSpin"));
    EXPECT_FALSE(Shown("ComeBackLater"));
    // At rest the button pulses and the rim's bulbs twinkle.
    ASSERT_NE(wheel->buttonSpinAnimator.Get(), nullptr);
    ASSERT_NE(wheel->lights.Get(), nullptr);
    const auto lightsPlaying = [wheel] { return wheel->lights->animation().GetCurrent(0)->animationName(); };
    EXPECT_TRUE(wheel->buttonSpinAnimator->IsInState("normal"));
    EXPECT_EQ(lightsPlaying(), "idle");
    Picture("daily_wheel");

    // Read for all eight kinds because the reward is not known until the tap.
    const int before[8] = {Held(0), Held(1), Held(2), Held(3), Held(4), Held(5), Held(6), Held(7)};
    ASSERT_TRUE(world.TapObject("ButtonSpin"));
    // The sector is already drawn when the tap returns; the turn only leads to it.
    const int id = wheel->rewardId;
    // 5400 is fifteen full turns and a sector takes 45 degrees, so id 2 aims near 5490. The margin
    // of 20.5 stays inside half a sector, 22.5.
    EXPECT_NEAR(wheel->endAngle, 5400 + 45 * id, 20.5f);
    world.Advance(0.5);
    EXPECT_TRUE(wheel->turning());
    EXPECT_TRUE(wheel->buttonSpinAnimator->IsInState("pressed"));
    EXPECT_EQ(lightsPlaying(), "spin");
    Picture("daily_wheel_turning");
    world.TapObject("ButtonSpin");  // a second tap while it turns spins nothing more
    EXPECT_EQ(wheel->rewardId, id);
    // The wheel eases toward its angle and stops within a degree of it.
    world.Advance(6);
    EXPECT_FALSE(wheel->turning());
    // Half a degree more margin than for endAngle, as the wheel may halt just off its target, yet
    // still under 22.5.
    EXPECT_NEAR(wheel->startAngle, 5400 + 45 * id, 21.0f);
    EXPECT_EQ(lightsPlaying(), "idle");
    EXPECT_TRUE(wheel->buttonSpinAnimator->IsInState("normal"));
    const int kind = static_cast<int>(wheel->rewardItems[static_cast<std::size_t>(id)]);
    EXPECT_EQ(Held(kind), before[kind] + 1);
    // The won screen's types run one ahead of the kinds: kind 7 gives type 8.
    EXPECT_EQ(UISuccessful::type, static_cast<UISuccessfullType>(kind + 1));
    // The day is kept as the ticks of its midnight, so the hour of the spin does not matter.
    EXPECT_EQ(world.store().GetString("booster_wheel_spin_time", ""),
              std::to_string(TimeManager::Instance()->dateTime.Date().ticks()));
    world.Advance(2.5);
    EXPECT_TRUE(Shown("ComeBackLater"));
    EXPECT_FALSE(Shown("ButtonSpin"));
    EXPECT_FALSE(InLevel("DailyBoosterWheel/WheelButton/Badge"));
    EXPECT_EQ(TextOf("/Canvas/objLevel/DailyBoosterWheel/WheelButton/ButtonText"), "Open");
    Picture("daily_wheel_used");
}

class MidnightWheelFlow : public DailyWheelFlow {
  protected:
    // Twenty seconds to midnight: Enter's 2.6 and the waits of 1.1, 0.6 and 6 use about ten of
    // them.
    MidnightWheelFlow() : DailyWheelFlow(StartingAt(engine::DateTime(2026, 12, 27, 23, 59, 40))) {}
};

TEST_F(MidnightWheelFlow, ASpinJustBeforeMidnightIsFreeAgainAtMidnight) {
    Enter(15);
    world.Advance(1.1);
    ASSERT_TRUE(world.TapObject("WheelButton"));
    world.Advance(0.6);
    ASSERT_TRUE(world.TapObject("ButtonSpin"));
    world.Advance(6);
    ASSERT_FALSE(Wheel()->turning());
    const int left = DailyBoosterWheelModel::Instance().GetNextSpinTime();
    // Spun at about 23:59:50: free again when the clock passes midnight.
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 12);
    // Goes past midnight and leaves more than a second for the icon's tick to put the badge back.
    world.Advance(left + 1.5);
    EXPECT_EQ(DailyBoosterWheelModel::Instance().GetNextSpinTime(), 0);
    EXPECT_TRUE(InLevel("DailyBoosterWheel/WheelButton/Badge"));
}

TEST_F(DailyWheelFlow, BelowFifteenOrBeforeTheClockAnswersTheWheelStaysAway) {
    Enter(14);
    world.Advance(1.1);
    EXPECT_FALSE(Shown("DailyBoosterWheel"));
    EXPECT_FALSE(Shown("PowerUps"));
    // At 14 open levels the answer is -1, apart from the 0 that means a free spin.
    EXPECT_EQ(DailyBoosterWheelModel::Instance().GetNextSpinTime(), -1);
}

TEST_F(DailyWheelFlow, TheBoostersIconCarriesTheFreeSpinsBadgeAndOpensTheOverview) {
    Enter(15);
    world.Advance(1.1);
    ASSERT_TRUE(Shown("PowerUps"));
    EXPECT_TRUE(InLevel("PowerUps/PowerUpsButton/Badge"));
    ASSERT_TRUE(world.TapObject("PowerUpsButton"));
    world.Advance(0.6);
    ASSERT_TRUE(PanelOpen("UIPowerUps"));
    // The texts follow the boosters' order from 191 on: Booster3 shows text 194.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(TextOf("/Canvas/UIPanelViews/UIPowerUps/Panel/Booster" + std::to_string(k) + "/Name"),
                  MultiLanguage::GetLanguageStringById(191 + k));
    Picture("power_ups");
    ASSERT_TRUE(world.TapObject("/Canvas/UIPanelViews/UIPowerUps/Panel/ButtonClose"));
    world.Advance(0.8);
    EXPECT_FALSE(PanelOpen("UIPowerUps"));

    // Today's spin used: the icon stays, its badge goes with the next tick.
    DailyBoosterWheelModel::Instance().SaveSpinTime();
    world.Advance(1.1);
    EXPECT_TRUE(Shown("PowerUps"));
    EXPECT_FALSE(InLevel("PowerUps/PowerUpsButton/Badge"));
}

TEST(DailyWheelDraw, SectorSixNeverComesUpAndTheOthersAreEven) {
    // The draw the spin makes: six values for seven sectors.
    engine::Random random(7);
    // An entry appears with a sector's first draw, so a sector that never came up has no key at
    // all.
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[random.Range(0, UIDailyBoosterWheel::kDrawnSectors)];
    EXPECT_EQ(seen.count(6), 0u);
    ASSERT_EQ(seen.size(), 6u);
    // 6000 draws over six sectors give 1000 each; 150 is about five standard deviations, and the
    // fixed seed repeats the same counts.
    for (const auto& [sector, n] : seen)
        EXPECT_NEAR(n, 1000, 150) << sector;
}

}  // namespace
