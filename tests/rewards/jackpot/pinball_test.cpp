// The jackpot pinball on its Box2D board: drops that land in every kind of slot and pay its reward, the
// path a launch gives, paid drops, the watchdog that frees a stuck ball, the centre speed-up, the likes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/collider_2d.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/lives/lives_model.h"
#include "tests/rewards/jackpot/jackpot_world.h"

namespace {

using jackpot_test::JackpotWorld;

// The initialisers read the live values when an object is constructed, so the place where `before`
// or `after` is declared decides which moment it records.
struct Held {
    int free = JackpotModle::GetFreeCount();
    int coins = DataManager::GetGoldCount();
    int bonusLives = LivesModel::Instance().BonusLives();
    int tools[7] = {DataManager::GetToolCount(0), DataManager::GetToolCount(1), DataManager::GetToolCount(2),
                    DataManager::GetToolCount(3), DataManager::GetToolCount(4), DataManager::GetToolCount(5),
                    DataManager::GetToolCount(6)};
};

// A panel that the manager does not have counts as closed; the null test comes first because
// IsOpen takes a reference.
bool Open(UIPanelType type) {
    UIBasePanel* panel = UIManager::Instance().GetPanel(type);
    return panel != nullptr && UIManager::Instance().IsOpen(*panel);
}

class Pinball : public ::testing::Test {
  protected:
    Pinball() {
        // Fifty free drops cover the 13 launches of the longest test, so the coin price comes into
        // play only where a test lowers this number.
        world.store.SetInt("JackpotFreeTimes", 50);
        panel = &world.Open();
        ball = panel->uIPinball.Get();
    }
    // One drop from the launcher at `speed`; the kind it landed in.
    BonusType Drop(float speed) {
        ball->launchSpeed = speed;
        panel->OnButtonDropTaped();
        world.UntilLanded();
        // A ball still out when UntilLanded gives up at 40 seconds is reported as Null, so a drop
        // that never lands cannot pass for a win.
        return world.model.GetJackpotType() == JackpotType::End ? world.model.bonusType : BonusType::Null;
    }

    JackpotWorld world;
    UIJackpot* panel = nullptr;
    UIPinball* ball = nullptr;
};

TEST_F(Pinball, DropsAcrossTheLauncherLandInEveryKindAndEachPaysItsReward) {
    std::set<BonusType> kinds;
    // The launch speeds run from -1.5 to 1.5 in steps of 0.25, which makes 13 drops.
    for (int i = -6; i <= 6; ++i) {
        // Taken before the launch, so it still includes the free drop that the launch is about to
        // spend.
        const Held before;
        const BonusType kind = Drop(0.25f * static_cast<float>(i));
        ASSERT_NE(kind, BonusType::Null) << "no slot for launch " << i;
        kinds.insert(kind);
        // The free drop is spent at launch and the reward is not paid yet: a count of 50 reads 49
        // here, even for a slot that gives the drop back.
        EXPECT_EQ(JackpotModle::GetFreeCount(), before.free - 1);
        // The payout follows the landing with a delay. By the end of this wait the state must be
        // Loading again, which the next round needs for its launch.
        world.Run(2.1f);
        EXPECT_EQ(world.model.GetJackpotType(), JackpotType::Loading);
        EXPECT_EQ(UISuccessful::title, "Congratulations!");
        EXPECT_EQ(world.store.GetInt("JackpotBonusType", 0), static_cast<int>(kind));
        const Held after;
        switch (kind) {
            // The reward is the drop itself: 50 goes to 49 at launch and back to 50 at payout.
            case BonusType::Common:
                EXPECT_EQ(after.free, before.free);
                EXPECT_EQ(UISuccessful::type, UISuccessfullType::JackpotBall);
                break;
            case BonusType::Uncommon:
            case BonusType::Uncommon2:
                EXPECT_EQ(after.bonusLives, before.bonusLives + 1);
                EXPECT_EQ(UISuccessful::type, UISuccessfullType::Lives);
                break;
            case BonusType::Unusual:
            case BonusType::Jackpot:
                EXPECT_EQ(after.coins, before.coins + 28);
                EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coins);
                break;
            case BonusType::Rare: {
                // Any one of tools 3 to 5 may be granted, so the loop looks for the one that grew.
                // Zero can mean "none" because the ids searched start at 3.
                int gained = 0;
                for (int k = 3; k <= 5; ++k)
                    if (after.tools[k] == before.tools[k] + 1) gained = k;
                ASSERT_NE(gained, 0);
                // The popup type is numbered one above the tool id, so tool 4 must show the type
                // with value 5.
                EXPECT_EQ(UISuccessful::type, static_cast<UISuccessfullType>(gained + 1));
                EXPECT_EQ(UISuccessful::content, "You have got 1 booster");
                break;
            }
            case BonusType::Legendary:
                EXPECT_EQ(after.tools[0], before.tools[0] + 1);
                EXPECT_EQ(UISuccessful::type, UISuccessfullType::Joker);
                break;
            case BonusType::Null:
                break;
        }
        world.Run(2.5f);  // the popup closes
    }
    // Comparing whole sets fails on a missing kind and on an unexpected one. Uncommon2 is accepted
    // in the switch above, but these 13 launches are expected not to reach it.
    EXPECT_EQ(kinds, (std::set<BonusType>{BonusType::Common, BonusType::Uncommon, BonusType::Unusual,
                                          BonusType::Rare, BonusType::Legendary, BonusType::Jackpot}));
}

TEST_F(Pinball, TheSameLaunchTakesTheSamePath) {
    const BonusType first = Drop(-1.25f);
    // Copied before the second drop changes it. Comparing it as well as the kind tells apart two
    // different paths that end in the same kind of slot.
    const float at = ball->times;
    // This equals the two waits of the sweep, 2.1 seconds for the payout and 2.5 for the popup, so
    // the second drop starts from the same idle state.
    world.Run(4.6f);
    EXPECT_EQ(Drop(-1.25f), first);
    EXPECT_FLOAT_EQ(ball->times, at);
}

TEST_F(Pinball, APaidDropCostsThirtyFiveCoinsAndTooFewCoinsSpendNothing) {
    world.store.SetInt("JackpotFreeTimes", 0);
    // The store was changed behind the open panel, so the button has to be refreshed before it
    // shows the paid look.
    panel->BtnCropState();
    EXPECT_TRUE(panel->crop.Get()->activeSelf());
    EXPECT_FALSE(panel->free.Get()->activeSelf());
    DataManager::ChangeGoldCount(20);
    panel->OnButtonDropTaped();
    EXPECT_EQ(DataManager::GetGoldCount(), 20);
    EXPECT_EQ(world.model.GetJackpotType(), JackpotType::Loading);
    DataManager::ChangeGoldCount(30);
    panel->OnButtonDropTaped();
    // 20 + 30 - 35 leaves 15; the refused tap took nothing.
    EXPECT_EQ(DataManager::GetGoldCount(), 15);
    // The refused tap is not counted as a drop either.
    EXPECT_EQ(world.store.GetInt("JackpotDropCount", 0), 1);
    EXPECT_EQ(world.model.GetJackpotType(), JackpotType::Playing);
    // While the ball is in play the drop, the exit and the store do nothing.
    panel->OnButtonDropTaped();
    panel->OnExitButton();
    panel->ButtonEnterGemsShop();
    world.Run(0.6f);
    EXPECT_EQ(DataManager::GetGoldCount(), 15);
    EXPECT_TRUE(Open(UIPanelType::UIJackpot));
    EXPECT_FALSE(Open(UIPanelType::UIStore));
}

TEST_F(Pinball, AStuckBallIsNudgedThenDroppedAgainAtNoFurtherCost) {
    // With a single free drop, a redrop that charged again would have nothing left to take.
    world.store.SetInt("JackpotFreeTimes", 1);
    world.physics->SetGravity({0, 0});  // the ball floats where it is released: it can reach no slot
    ball->launchSpeed = 0;
    panel->OnButtonDropTaped();
    world.Run(2);
    EXPECT_EQ(ball->nudges(), 1);
    // Nudging cannot help without gravity, so the watchdog has to go on to a redrop, and the state
    // must stay Playing throughout.
    world.Run(25);
    EXPECT_GE(ball->redrops(), 1);
    EXPECT_EQ(world.model.GetJackpotType(), JackpotType::Playing);
    world.physics->SetGravity({0, -9.81f});
    world.UntilLanded();
    EXPECT_EQ(world.model.GetJackpotType(), JackpotType::End);
    EXPECT_EQ(JackpotModle::GetFreeCount(), 0);  // the one drop, paid once
}

TEST_F(Pinball, TheCentreZoneSpeedsTheJackpotSlotUpOncePerDrop) {
    Bonus* jackpot = panel->Bonuses[UIJackpot::kJackpotSlot].Get();
    auto* zone = world.scene.FindIncludingInactive("CentreZone")->GetComponent<engine::BoxCollider2D>();
    // The state and the ball's position are set by hand and the trigger is called directly, so the
    // result does not depend on a real fall.
    world.model.SetJackpotType(JackpotType::Playing);
    ball->rectTransform.Get()->SetAnchoredPosition({0, -472});
    const float speed = jackpot->speed;
    ball->OnTriggerEnter2D(*zone);
    ball->OnTriggerEnter2D(*zone);
    // The slot may be moving either way, so magnitudes are compared: from -8 the result must have
    // size 9.6, not the 11.2 that two boosts would give.
    EXPECT_FLOAT_EQ(std::abs(jackpot->speed), std::abs(speed) + 1.6f);
    EXPECT_TRUE(ball->isChangeSpeed);
    ball->PinballState(false);  // a new drop starts without it
    EXPECT_FALSE(ball->isChangeSpeed);
    jackpot->ResetSpeed();
    EXPECT_FLOAT_EQ(jackpot->speed, 8);
}

TEST_F(Pinball, ResettingLitPinsSoundsOncePerLitPin) {
    for (int i = 0; i < 3; ++i)
        panel->uIIconballs[static_cast<std::size_t>(i)].Get()->OnClick(true);
    // Drops whatever lighting the pins played, so that the count below holds only the sounds of
    // the reset.
    world.audio->Clear();
    ball->launchSpeed = 0.5f;
    panel->OnButtonDropTaped();
    // Read straight after the tap, before a frame runs, so the falling ball cannot have added a
    // collision sound.
    EXPECT_EQ(world.Plays("JackpotCollision"), 3u);
}

TEST_F(Pinball, TheFifthLikeGivesAFreeDropAndTheMeterWaitsForItsCooldown) {
    world.store.SetInt("JackpotGoodCount", 4);
    const int free = JackpotModle::GetFreeCount();
    // The title is static and outlives a popup, so it is overwritten first; otherwise an old
    // "Congratulations!" could satisfy the check below.
    UISuccessful::title = "an earlier popup";
    panel->ButtonGood();
    EXPECT_EQ(JackpotModle::GetJackpotGoodCount(), 0);
    EXPECT_EQ(JackpotModle::GetFreeCount(), free + 1);
    EXPECT_EQ(UISuccessful::title, "Congratulations!");
    EXPECT_EQ(UISuccessful::content, "Active boosters 1 Jackpot free drop");
    const int left = JackpotModle::GetJackpotGoodTime();
    // The cooldown varies, so only its range of 7200 to 18000 seconds is checked. The clock is
    // later moved by five hours and one second to pass even the longest.
    EXPECT_GE(left, 2 * 3600);
    EXPECT_LE(left, 5 * 3600);
    EXPECT_FALSE(panel->goodBtn.Get()->interactable());
    panel->ButtonGood();  // in the cooldown: nothing
    EXPECT_EQ(JackpotModle::GetJackpotGoodCount(), 0);
    // The cooldown over, the next like counts and a new winner is invented for the panel.
    world.clock.SetNow(world.clock.Now().AddHours(5).AddSeconds(1));
    panel->ShowSlider();
    EXPECT_TRUE(panel->goodBtn.Get()->interactable());
    panel->ButtonGood();
    EXPECT_EQ(JackpotModle::GetJackpotGoodCount(), 1);
}

TEST_F(Pinball, ASlotOfNoKindPaysNothingAndOpensNoPopup) {
    Bonus* slot = panel->Bonuses[0].Get();
    slot->bonusType = BonusType::Null;
    world.model.SetJackpotType(JackpotType::Playing);
    const Held before;
    slot->OnClick(true);
    // Long enough for the delayed payout to have happened, so the missing popup is not merely a
    // late one.
    world.Run(2.2f);
    EXPECT_FALSE(Open(UIPanelType::UISuccessful));
    EXPECT_EQ(DataManager::GetGoldCount(), before.coins);
    // The round must end even without a reward, since a drop tapped while the state is Playing
    // does nothing.
    EXPECT_EQ(world.model.GetJackpotType(), JackpotType::Loading);
}

}  // namespace
