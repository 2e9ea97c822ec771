#pragma once
// The headless game with match levels of the test's own, played into their end through the scene
// switch: a level whose eight table cards are four pairs, and one without any pair, each with three
// stock cards, packed as the shipped levels are.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/storage/memory_store.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/corvane.h"
#include "match/card_controller.h"
#include "match/level_data_cv.h"
#include "store/system_porting.h"
#include "tests/flows/packed_level_root.h"
#include "tests/support/headless_world.h"

namespace results_flow {

namespace fs = std::filesystem;

class ResultsWorld {
  public:
    // Levels that pair up, and levels with no pair at all.
    static constexpr int kPairLevels[] = {1, 12, 13};
    static constexpr int kStuckLevels[] = {2, 14};

    ResultsWorld() {
        // The last parsed level is kept for the process; these levels are read afresh.
        LevelDataCV::Instance().parseLevel = 0;
        // Four pairs on the table (codes 13 apart share a rank); no two cards of the same rank anywhere.
        for (int level : kPairLevels)
            Pack(level, LevelText(), flows_support::DealLine({7, 20, 9, 22, 10, 23, 11, 24, 2, 3, 5}));
        for (int level : kStuckLevels)
            Pack(level, LevelText(), flows_support::DealLine({9, 4, 6, 8, 1, 3, 5, 7, 2, 10, 11}));
    }
    ~ResultsWorld() {
        engine::Input::SetDeveloperKeys(false);
        LevelDataCV::Instance().parseLevel = 0;
    }

    // Boots the game, then sets what the test needs over the first run's values: no coins or tools, a
    // few levels open, the in-play tools already presented.
    void Start(int openLevels = 12) {
        world.Start();
        world.Step();
        world.store().SetInt("Gold", 0);
        for (int t = 0; t < 7; ++t) {
            world.store().SetInt("Tool" + std::to_string(t), 0);
            world.store().SetInt("ToolLock" + std::to_string(t), 1);
        }
        LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
        world.host().Clear();
    }
    // Into the game for `level`, and on until the board takes taps.
    void PlayLevel(int level) {
        LevelDataManager::Instance().SetCurrentLevel(level);
        SceneMngr::Instance()->GotoSceneGame();
        world.Advance(1.5);
        Corvane* board = Corvane::Instance();
        ASSERT_NE(board, nullptr);
        // Until the board takes taps and no popup (a reward the level scene just showed) lies over it.
        for (int i = 0; i < 600 && (!board->CanGameResponse() || !UIPanels().empty()); ++i)
            world.Step();
        ASSERT_FALSE(board->tableCards.empty()) << "level " << level << " was not dealt";
        ASSERT_TRUE(board->CanGameResponse()) << "the board never took input";
    }
    void Tap(const CardController& card) {
        const engine::Vec3 p = card.transform().position();
        world.TapWorld(p.x, p.y);
    }
    // Clears a level that pairs up, pair by pair, the last one the last move. (Pairs lie side by side in
    // deal order, so the first two cards left always pair.)
    void WinByPairs() {
        Corvane& board = *Corvane::Instance();
        ASSERT_EQ(board.tableCards.size(), 8u);
        for (int attempt = 0; attempt < 8 && !board.tableCards.empty(); ++attempt) {
            if (attempt > 0) world.Advance(1.0);
            const std::vector<CardController*> table = board.tableCards;
            Tap(*table[0]);
            Tap(*table[1]);
        }
        ASSERT_TRUE(board.isFinish);
    }
    // Draws the stock of a level without a pair: the board finds no move and asks for cards.
    void DrawToStuck() {
        Corvane& board = *Corvane::Instance();
        ASSERT_FALSE(board.leftCards.empty());
        while (!board.leftCards.empty()) {
            Tap(*board.leftCards.front());
            world.Advance(0.6);
        }
        world.Advance(0.5);
        ASSERT_TRUE(UIOpen("UIAddMovesAndBoosters"));
    }
    // Gives the level up from the offer panel: its countdown, then the two presses; the lost panel opens.
    void GiveUp() {
        world.Advance(4.2);
        ASSERT_TRUE(world.TapObject("ButtonEndGameBig"));
        ASSERT_TRUE(world.TapObject("ButtonEndGameBig"));
        world.Advance(1);
        ASSERT_TRUE(UIOpen("UIFailed"));
    }
    // The board's offer once more, declared as its lose test declares a dead position.
    void OfferAgain(int tableCards = 4) {
        Corvane::Instance()->onLost.Raise(tableCards);
        UIManager::Instance().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
        world.Step();
    }

    int CodeCount(int code) {
        const std::vector<std::int32_t> codes = world.host().codes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
    std::vector<std::string> UIPanels() { return UIManager::Instance().OpenPanelNames(); }
    bool UIOpen(const std::string& name) {
        const auto open = UIPanels();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    bool PanelOpen(const std::string& name) {
        const auto open = PanelManager::instance()->OpenPanelNames();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    int Int(const std::string& key) { return world.store().GetInt(key, 0); }

    // Declared first: the levels' resource root outlives the game that reads from it.
    flows_support::PackedLevelRoot levels_;
    testing_support::HeadlessWorld world;

  private:
    // Eight uncovered table cards in two rows of four, then three stock cards; stars at 10, 20 and
    // 45 points, so the last pair lights the third. (A deal list of fewer than eleven codes would be ignored
    // for a random deal.)
    static std::string LevelText() {
        std::string rows = "0,0,0,0,0,0,0,";
        for (int i = 0; i < 8; ++i)
            rows += "1,0,0," + std::to_string(i < 4 ? 741 : 500) + "," + std::to_string(150 + 140 * (i % 4)) +
                    ",0,0,";
        rows += "0,0,0,0,0,0,0,";
        return "<?xml version=\"1.0\"?>\n<Root>\n<LevelData>" + rows +
               "</LevelData>\n<StageData>0,0,0,0,0,0,0,0,0,10,20,45,0,0</StageData>\n"
               "<GenData>0,1,1,0,1,1,1,1,1,1,1,1,1,0,0,0,0,0</GenData>\n<PreData>11</PreData>\n</Root>\n";
    }
    // The deal file holds one line per play of the level; every play here deals the same.
    void Pack(int level, const std::string& xml, const std::string& deal) {
        levels_.Pack(level, xml, deal, 4);
    }
};

}  // namespace results_flow
