// The pyramid mode played end to end in the headless world: the mode selector set, a shipped level
// opened on the pyramid play screen, its proven line tapped card by card to the pyramid won panel, a level
// lost through the more-cards offer and through the leave-level panel, undo on the play screen's button,
// the save slot, and layouts that cannot be used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/recording_backend.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_mngr.h"
#include "match/results/panel_continue.h"
#include "match/results/panel_quit_level.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"
#include "rewards/lives/lives_model.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"
#include "tools/pyramidgen/solver.h"

namespace {

using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;
using testing_support::ShippedLine;

bool UIOpen(const std::string& name) {
    const auto open = UIManager::Instance().OpenPanelNames();
    return std::find(open.begin(), open.end(), name) != open.end();
}

using PyramidFlow = testing_support::PyramidFlowTest;

TEST_F(PyramidFlow, TheTutorialLevelIsPlayedToTheWonPanelAndRecordsItsStarsOnce) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    GameManager& game = pyramid.controller();
    EXPECT_EQ(SceneMngr::currrentGame, CurrentGame::SolitairePyramid);
    EXPECT_TRUE(world.Find("PyramidPlay")->activeInHierarchy());
    EXPECT_EQ(game.board().usedCardList().size(), 1u);  // the automatic first draw
    EXPECT_FALSE(game.board().CanUnDo());
    EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(1), 0);
    ASSERT_TRUE(pyramid.PlayLine(ShippedLine(1)));
    EXPECT_TRUE(game.isGameOver);
    ASSERT_TRUE(pyramid.WaitForUIPanel("PanelPass"));
    EXPECT_TRUE(pyramid.PanelOpen("PanelPass"));
    EXPECT_GE(game.currentStarCount, 1);
    EXPECT_GE(game.currentScore, game.board().targetScore());
    EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(1), game.currentStarCount);
    EXPECT_GE(LevelDataManager::Instance().OpenLevelsCount(), 2);
    EXPECT_EQ(DataManager::GetStageStars(1), game.currentStarCount);
    // A second pass request once the game is over changes nothing.
    const int score = game.currentScore;
    game.Pass();
    world.Advance(3);
    EXPECT_EQ(game.currentScore, score);
}

TEST_F(PyramidFlow, BlockerLevelsArePlayedToTheWonPanel) {
    // Bandages, a key with its locks, moss and vines and a blue card; moss and vines with arrows, a chain,
    // a leaf, a joker, a boss joker and a combo goal.
    for (int level : {71, 170}) {
        ASSERT_TRUE(pyramid.Enter(level, pyramidgen::DealSeed(level))) << level;
        pyramid.SwitchOffComboRewards();  // the lines know nothing of the rewards' cards
        ASSERT_TRUE(pyramid.PlayLine(ShippedLine(level)));
        ASSERT_TRUE(pyramid.WaitForUIPanel("PanelPass")) << level;
        // Each won level records its own stars.
        EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(level),
                  pyramid.controller().currentStarCount);
        EXPECT_GE(pyramid.controller().currentStarCount, 1);
        PanelManager::instance()->ExitPanel();
        world.Advance(1);
    }
}

TEST_F(PyramidFlow, AWonLevelCountsWhatIsLeftCardByCardUnderFireworksBeforeTheWonPanel) {
    // Won at once: everything dealt is left for its end bonus.
    ASSERT_TRUE(pyramid.Enter(30, pyramidgen::DealSeed(30)));
    GameManager& game = pyramid.controller();
    const pyramid::Board& board = game.board();
    const int tableCount = static_cast<int>(board.tableCardList().size());
    const int hand = static_cast<int>(board.handCardList().size());
    const int expectedScore = board.currentScore + board.PassBonus();
    // 1.2 s, 0.15 s a table card, the draw pile 1/12 s a card (at least 1.2 s while it is short), 1 s.
    const double opens =
        1.2 + 0.15 * tableCount + hand / 12.0 + (0.12 * hand < 1 ? 1.2 - 0.12 * hand : 0) + 1;
    world.audio().Clear();
    game.Pass();
    world.Advance(1.5);
    EXPECT_NE(world.Find("PassFirework"), nullptr);
    EXPECT_EQ(world.audio().PlaysOf("FireworkUp1").size(), 1u);
    EXPECT_LT(game.currentScore, expectedScore);  // still counting
    world.Advance(opens - 1.5 - 0.2);
    EXPECT_FALSE(pyramid.PanelOpen("PanelPass"));
    world.Advance(0.4);
    EXPECT_TRUE(pyramid.PanelOpen("PanelPass"));
    EXPECT_EQ(game.currentScore, expectedScore);
    EXPECT_EQ(DataManager::GetStageScore(30), expectedScore);
    for (const pyramid::Card* view : game.cardViews())
        EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(PyramidFlow, AStuckLevelOffersMoreCardsAndGivingUpLosesIt) {
    // Draw every card without taking any: with nothing left to take the offer opens.
    ASSERT_TRUE(pyramid.Enter(2, 5));
    GameManager& game = pyramid.controller();
    while (!game.board().handCardList().empty() && !game.isGameOver)
        pyramid.Draw();
    // Take whatever still adjoins (gold cards excepted) until nothing does.
    for (std::vector<int> takeable = game.board().HaveCardToPick(); !takeable.empty();
         takeable = game.board().HaveCardToPick()) {
        const auto plain = std::find_if(takeable.begin(), takeable.end(),
                                        [&](int id) { return !game.board().card(id).isGold; });
        if (plain == takeable.end() || game.isGameOver) break;
        pyramid.TapCard(*plain);
    }
    if (game.isGameOver || !game.board().HaveCardToPick().empty())
        GTEST_SKIP() << "this deal never got stuck";
    world.Advance(1);
    ASSERT_TRUE(UIOpen("UIAddMovesAndBoosters"));
    EXPECT_FALSE(game.isGameOver);
    const int lives = LivesModel::Instance().CurrentLives();
    PanelContinue::Instance()->ButtonEndGame();
    EXPECT_EQ(PanelContinue::leftCardsCount, game.GoldCardsLeft());
    PanelContinue::Instance()->ButtonEndGame();
    world.Advance(1);
    EXPECT_TRUE(game.isGameOver);
    EXPECT_TRUE(pyramid.PanelOpen("PanelFail"));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(2), 0);
}

TEST_F(PyramidFlow, LeavingTheLevelLosesItAndPutsEveryCardAway) {
    ASSERT_TRUE(pyramid.Enter(3, 9));
    GameManager& game = pyramid.controller();
    PanelManager::instance()->EnterPanel(PanelType::QuitLevel);
    world.Step();
    auto* quit = dynamic_cast<PanelQuitLevel*>(PanelManager::instance()->GetPanel(PanelType::QuitLevel));
    ASSERT_NE(quit, nullptr);
    quit->OK();
    quit->OK();  // a second confirm recycles nothing twice
    world.Advance(1);
    EXPECT_TRUE(game.isGameOver);
    EXPECT_TRUE(pyramid.PanelOpen("PanelFail"));
    for (const pyramid::Card* view : game.cardViews())
        EXPECT_FALSE(view->gameObject().activeSelf());
    // The next level deals cards that show and take taps.
    PanelManager::instance()->ExitPanel();
    world.Advance(1);
    ASSERT_TRUE(pyramid.Enter(3, 9));
    const int id = game.board().tableCardList().front();
    EXPECT_TRUE(game.cardViews()[static_cast<std::size_t>(id)]->gameObject().activeSelf());
    const std::size_t hand = game.board().handCardList().size();
    pyramid.Draw();
    EXPECT_EQ(game.board().handCardList().size(), hand - 1);
}

TEST_F(PyramidFlow, TheUndoButtonTakesBackDrawsTakesAndTheSaveSlotForAStoredUndoOrRisingCoins) {
    ASSERT_TRUE(pyramid.Enter(17, pyramidgen::DealSeed(17)));
    GameManager& game = pyramid.controller();
    ASSERT_TRUE(world.Find("ImageSaveFrame")->activeInHierarchy());
    const int waste = game.board().currentValue;
    const std::size_t hand = game.board().handCardList().size();
    // Park the waste top (the next card is drawn), then take it back.
    pyramid.TapSaveSlot();
    ASSERT_GE(game.board().savedCard(), 0);
    EXPECT_EQ(game.board().handCardList().size(), hand - 1);
    DataManager::ChangeUnDoCount(1 - DataManager::GetUnDoCount());
    pyramid.TapUndo();
    EXPECT_EQ(game.board().savedCard(), -1);
    EXPECT_EQ(game.board().currentValue, waste);
    EXPECT_EQ(DataManager::GetUnDoCount(), 0);
    // A draw, undone for coins: 60, then 90.
    DataManager::ChangeGoldCount(500 - DataManager::GetGoldCount());
    pyramid.Draw();
    EXPECT_EQ(game.board().handCardList().size(), hand - 1);
    pyramid.TapUndo();
    EXPECT_EQ(game.board().handCardList().size(), hand);
    EXPECT_EQ(DataManager::GetGoldCount(), 440);
    EXPECT_EQ(GameManager::unDoPrice, 90);
    // A take and a fetch from the save slot, each undone.
    const std::vector<pyramidgen::Move> line = ShippedLine(17);
    ASSERT_FALSE(line.empty());
    const auto take = std::find_if(line.begin(), line.end(),
                                   [](const auto& m) { return m.kind == pyramidgen::Move::Take; });
    std::vector<pyramidgen::Move> prefix(line.begin(), take + 1);
    ASSERT_TRUE(pyramid.PlayLine(prefix));
    const int score = game.board().currentScore;
    ASSERT_GT(score, 0);
    pyramid.TapUndo();
    EXPECT_LT(game.board().currentScore, score);
    EXPECT_EQ(GameManager::unDoPrice, 120);
    // With nothing left to undo the button charges nothing.
    while (game.board().CanUnDo())
        pyramid.TapUndo();
    const int coins = DataManager::GetGoldCount();
    world.host().Clear();
    pyramid.TapUndo();
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_TRUE(world.host().calls().empty());
    // Each undo taken was reported: one for the stored undo, an exchange and a use for each paid one.
    DataManager::ChangeUnDoCount(1 - DataManager::GetUnDoCount());
    pyramid.Draw();
    pyramid.TapUndo();
    pyramid.Draw();
    pyramid.TapUndo();
    const auto& calls = world.host().calls();
    const auto count = [&calls](const char* method, const char* text) {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const engine::HostCall& c) { return c.method == method && c.text == text; });
    };
    EXPECT_EQ(count("sendStatistics", "UnDo"), 2);
    EXPECT_EQ(count("onUse", "tool8"), 2);
    EXPECT_EQ(count("onExchange", "tool8"), 1);
}

TEST_F(PyramidFlow, ABadDownloadFallsBackAndAnUnknownLevelReturnsWithoutALife) {
    LayoutDownload::mapData[4] = "<html>captive portal</html>";
    ASSERT_TRUE(pyramid.Enter(4, 3));
    EXPECT_FALSE(pyramid.controller().board().tableCardList().empty());
    const int lives = LivesModel::Instance().CurrentLives();
    EXPECT_FALSE(pyramid.Enter(0, 3));
    world.Advance(2);
    EXPECT_TRUE(pyramid.controller().cardViews().empty());
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives);
    // Back on the pyramid level map, still in the pyramid mode.
    EXPECT_EQ(SceneMngr::currrentGame, CurrentGame::SolitairePyramid);
    EXPECT_NE(world.Find("PyramidMap"), nullptr);
}

TEST_F(PyramidFlow, APyramidLevelInPlayLooksFinished) {
    ASSERT_TRUE(pyramid.Enter(170, pyramidgen::DealSeed(170)));
    world.Advance(1);
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_level_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace

namespace {

std::vector<engine::Touch> Touches(std::vector<engine::Vec2> at) {
    std::vector<engine::Touch> touches;
    for (std::size_t i = 0; i < at.size(); ++i)
        touches.push_back({static_cast<int>(i), at[i], {}, engine::Touch::Phase::Moved});
    return touches;
}

TEST_F(PyramidFlow, PinchScalesAndDragsPanTheTableFromLevelFourWithinTheirBounds) {
    for (int level : {3, 5}) {
        ASSERT_TRUE(pyramid.Enter(level, 7)) << level;
        GameManager& game = pyramid.controller();
        const float scale = game.tableScale();
        engine::Input::SetTouches(Touches({{100, 600}, {300, 600}}));
        world.Step();
        engine::Input::SetTouches(Touches({{100, 600}, {400, 600}}));  // 100 px wider: +0.2
        world.Step();
        engine::Input::SetTouches({});
        world.Step();
        if (level < 4) {
            EXPECT_EQ(game.tableScale(), scale);
            continue;
        }
        EXPECT_NEAR(game.tableScale(), std::clamp(scale + 0.2f, 0.6f, 1.2f), 1e-4f);
        engine::Input::SetTouches(Touches({{300, 600}}));
        world.Step();
        engine::Input::SetTouches(Touches({{380, 600}}));  // 80 px: ignored
        world.Step();
        EXPECT_EQ(game.tablePan().x, 0);
        engine::Input::SetTouches(Touches({{1300, 600}}));  // 1000 px: 5 units, held at 3
        world.Step();
        EXPECT_EQ(game.tablePan().x, 3);
        engine::Input::SetTouches({});
        world.Step();
    }
}

}  // namespace
