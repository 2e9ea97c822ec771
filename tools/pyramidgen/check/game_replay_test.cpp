// Every shipped level's proven line played through the game itself: the pyramid play screen opened on
// the level in the headless world, each move tapped where the player taps it, to the pyramid's won panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/panels/panel_manager.h"
#include "pyramid/game_manager.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"

namespace {

constexpr int kLevelsPerCase = 25;

class GameReplay : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override { GameManager::dealSeed = nullptr; }
};

TEST_P(GameReplay, ProvenLinesReachTheWonPanel) {
    testing_support::HeadlessWorld::Options options;
    options.frameSeconds = 0.1f;  // every wait of the level lasts whole frames of this length
    testing_support::HeadlessWorld world(options);
    testing_support::PyramidHarness pyramid(world);
    for (int level = GetParam(); level < GetParam() + kLevelsPerCase; ++level) {
        ASSERT_TRUE(pyramid.Enter(level, pyramidgen::DealSeed(level))) << level;
        pyramid.SwitchOffComboRewards();
        GameManager& game = pyramid.controller();
        for (const pyramidgen::Move& m : testing_support::ShippedLine(level)) {
            ASSERT_FALSE(game.isGameOver) << level;
            ASSERT_TRUE(pyramid.PlayMove(m)) << level;
            pyramid.WaitForBonus();
        }
        ASSERT_TRUE(pyramid.WaitForUIPanel("PanelPass")) << level;
        EXPECT_GE(game.currentStarCount, 1) << level;
        PanelManager::instance()->ExitPanel();
        world.Advance(1);
    }
}

std::vector<int> Cases() {
    std::vector<int> firsts;
    for (int level = 1; level <= pyramidgen::kLevelCount; level += kLevelsPerCase)
        firsts.push_back(level);
    return firsts;
}

INSTANTIATE_TEST_SUITE_P(Levels, GameReplay, ::testing::ValuesIn(Cases()));

}  // namespace
