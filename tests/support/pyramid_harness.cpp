/*
 * Drives the pyramid mode through the game's own input: it sets the mode, the deal's seed and the
 * open levels, loads the play scene, then turns cards and buttons into pointer taps and lets game
 * time pass. Enter builds on Open, which goes through the level start panel when PickLevelTools
 * has asked for it. PlayLine hands its moves to PlayMove and waits for bonuses between them. Board
 * and card state is read from the GameManager singleton, so those methods need an opened level.
 * The fixture's hooks put the static mode and seed hook back.
 */
#include "tests/support/pyramid_harness.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/level_tool_picks.h"
#include "pyramid/card.h"
#include "pyramid/combo/combo_bonus.h"
#include "pyramid/game_manager.h"
#include "pyramid/layout/layout_file.h"
#include "pyramid/save_area.h"

namespace testing_support {

bool PyramidHarness::Enter(int level, std::uint32_t seed) {
    if (!Open(level, seed)) return false;
    // Waits at most 150 steps of 0.1 s, 15 seconds of game time. A deal that has not started by
    // then shows in the return value, which asks again.
    for (int i = 0; i < 150 && !GameManager::instance()->started(); ++i)
        world_.Advance(0.1);
    world_.Advance(0.4);
    if (!tutorials) SkipTutorial();
    return GameManager::instance()->started();
}

bool PyramidHarness::Open(int level, std::uint32_t seed) {
    // From the level scene, as a player who has seen the title's intro.
    if (!world_.started() && !world_.EnterLevelScene()) return false;
    world_.Advance(0.5);
    // The hook is static and outlives this call, so it holds `seed` by value. With seed 0, level 7
    // is dealt from seed 7; with seed 42, every level is dealt from 42.
    GameManager::dealSeed = [seed](int l) { return seed != 0 ? seed : static_cast<std::uint32_t>(l); };
    SceneManager* switcher = SceneManager::instance();
    if (!switcher || !GameManager::instance()) return false;
    SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
    // A level is played once it is open: the open count decides the boss jokers.
    LevelDataManager& levels = LevelDataManager::Instance();
    // The count is raised but not lowered: with 20 levels open, opening level 5 leaves it at 20.
    if (levels.OpenLevelsCount() < level) levels.SetOpenLevelsCount(level);
    levels.SetCurrentLevel(level);
    // The tools whose level has been reached are the player's (the others stay locked).
    if (!keepToolsLocked)
        for (int tool = 0; tool < static_cast<int>(GameTables::toolUnlockLevel.size()); ++tool)
            if (level >= GameTables::toolUnlockLevel[static_cast<std::size_t>(tool)] &&
                DataManager::IsToolLocked(tool))
                DataManager::SetToolStatus(tool, false);
    if (fromPanel_) return StartFromPanel();
    switcher->LoadScene1(switcher->nowScene, SceneType::Play, false);
    return true;
}

// The flag is cleared first, so one PickLevelTools call serves a single start, even when the panel
// cannot be opened or a tap fails.
bool PyramidHarness::StartFromPanel() {
    fromPanel_ = false;
    PanelManager* panels = PanelManager::instance();
    if (!panels) return false;
    panels->EnterPanel(PanelType::UIPlayGoal);
    world_.Advance(0.6);
    for (int i = 0; i < LevelToolPicks::kPicks; ++i)
        if (picks_[i] && !TapPanelButton("UIPlayGoal", "Panel/Tool" + std::to_string(i))) return false;
    return TapPanelButton("UIPlayGoal", "Panel/PlayButton");
}

// Looked up anew on each call, so the harness keeps no pointer across a scene load. The instance
// must exist: call this after Open has succeeded.
GameManager& PyramidHarness::controller() const {
    return *GameManager::instance();
}

void PyramidHarness::SkipTutorial() {
    if (!controller().isTiping) return;
    controller().EndTutorial();
    world_.Advance(0.3);
}

void PyramidHarness::SwitchOffComboRewards() {
    if (pyramid::ComboBonus* bar = pyramid::ComboBonus::Instance()) bar->gameObject().SetActive(false);
}

// `cardId` is an index into the controller's card views. One out of range is logged and lets no
// time pass. The tap is a pointer press at the card's world position, not a call on the card, so
// the game's own input handling decides what comes of it.
void PyramidHarness::TapCard(int cardId, double seconds) {
    const auto& views = controller().cardViews();
    if (cardId < 0 || cardId >= static_cast<int>(views.size())) {
        engine::log::Error("pyramid harness: no card {}", cardId);
        return;
    }
    const engine::Vec3 at = views[static_cast<std::size_t>(cardId)]->transform().position();
    world_.TapWorld(at.x, at.y);
    world_.Advance(seconds);
}

// The last card in the list is the one tapped. With an empty pile nothing is tapped and no time
// passes.
void PyramidHarness::Draw(double seconds) {
    const auto& hand = controller().board().handCardList();
    if (hand.empty()) return;
    TapCard(hand.back(), seconds);
}

void PyramidHarness::TapBoss(double seconds) {
    const auto& boss = controller().board().bossCardList();
    if (boss.empty()) return;
    TapCard(boss.back(), seconds);
}

// A saved card is tapped by its own view; a negative id means that the slot holds none, and the
// slot object itself is tapped instead. That second way also opens the unlock panel for
// BuySaveSlot.
void PyramidHarness::TapSaveSlot(double seconds) {
    const int saved = controller().board().savedCard();
    if (saved >= 0) {
        TapCard(saved, seconds);
        return;
    }
    engine::GameObject* slot = controller().saveSlot.Get();
    if (!slot) return;
    const engine::Vec3 at = slot->transform().position();
    world_.TapWorld(at.x, at.y);
    world_.Advance(seconds);
}

void PyramidHarness::TapUndo(double seconds) {
    world_.TapObject("ButtonUndo");
    world_.Advance(seconds);
}

// Looks before it waits, so a panel that is already open costs no game time. After that it looks
// again every 0.1 s.
bool PyramidHarness::WaitForUIPanel(const std::string& name, double seconds) {
    for (double waited = 0; waited <= seconds; waited += 0.1) {
        const auto open = UIManager::Instance().OpenPanelNames();
        if (std::find(open.begin(), open.end(), name) != open.end()) return true;
        // The pyramid mode's own level-end panels are the first framework's.
        if (const PanelManager* panels = PanelManager::instance()) {
            const auto first = panels->OpenPanelNames();
            if (std::find(first.begin(), first.end(), name) != first.end()) return true;
        }
        world_.Advance(0.1);
    }
    return false;
}

bool PyramidHarness::SaveSlotLocked() const {
    const pyramid::UI_SaveArea* slot = controller().saveArea();
    return slot && slot->gameObject().activeInHierarchy() && slot->locked();
}

bool PyramidHarness::TapPanelButton(const std::string& panel, const std::string& path) {
    engine::GameObject* object = world_.Find(panel);
    std::string full = path;
    // Climbs to the scene root and puts each parent's name in front, so a button of the same name
    // in another panel is not hit. SaveArea under a root named Canvas, with "Panel/ButtonGold",
    // gives "/Canvas/SaveArea/Panel/ButtonGold". When the panel is not found the loop does not run
    // and the result is false.
    for (engine::GameObject* at = object; at;
         at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr)
        full = at->name() + "/" + full;
    return object && world_.TapObject("/" + full);
}

bool PyramidHarness::BuySaveSlot() {
    if (!SaveSlotLocked()) return false;
    // A purse that already holds the price is left alone.
    if (DataManager::GetGoldCount() < pyramid::UI_SaveArea::kUnlockCoins)
        DataManager::ChangeGoldCount(pyramid::UI_SaveArea::kUnlockCoins);
    TapSaveSlot(0.6);
    if (!TapPanelButton("SaveArea", "Panel/ButtonGold")) return false;
    world_.Advance(0.8);
    // Success is read from the slot itself, not from the tap having landed.
    return !SaveSlotLocked();
}

void PyramidHarness::TapTool(int tool, double seconds) {
    world_.TapObject("ToolSlot" + std::to_string(tool));
    world_.Advance(seconds);
}

void PyramidHarness::WaitForTools(double limit) {
    for (double t = 0; t < limit && controller().toolsRunning() > 0; t += 0.1)
        world_.Advance(0.1);
}

// Prepares the next Open and starts nothing itself. Picks left from an earlier level are cleared
// first, and all three flags are written anew, so no old choice carries over.
void PyramidHarness::PickLevelTools(bool faceUp, bool seeNext, bool removeBlockers) {
    const bool picks[] = {faceUp, seeNext, removeBlockers};
    LevelToolPicks::Clear();
    for (int i = 0; i < LevelToolPicks::kPicks; ++i) {
        picks_[i] = picks[i];
        if (!picks[i]) continue;
        // The picks are numbered from 0, but the player's tools have their own numbering: pick 2
        // is tool kFirstTool + 2.
        const int tool = LevelToolPicks::kFirstTool + i;
        DataManager::SetToolStatus(tool, false);
        if (DataManager::GetToolCount(tool) < 1) DataManager::ChangeToolCount(tool, 1);
    }
    fromPanel_ = true;
}

// Just Take uses the card named in the move; the others act on whatever the board has on top or in
// the slot now, so moves must come in their proven order. True means that the taps were made, not
// that the board accepted them.
bool PyramidHarness::PlayMove(const pyramidgen::Move& move, double seconds) {
    switch (move.kind) {
        case pyramidgen::Move::Draw:
            Draw(seconds);
            break;
        case pyramidgen::Move::Take:
            TapCard(move.card, seconds);
            break;
        case pyramidgen::Move::Boss:
            TapBoss(seconds);
            break;
        case pyramidgen::Move::Save:
            // The lock is asked first because BuySaveSlot also returns false for a slot that is
            // already open.
            if (SaveSlotLocked() && !BuySaveSlot()) return false;
            TapSaveSlot(seconds);
            break;
    }
    return true;
}

bool PyramidHarness::PlayLine(const std::vector<pyramidgen::Move>& line) {
    for (const pyramidgen::Move& move : line) {
        if (!PlayMove(move)) return false;
        WaitForBonus();
    }
    return true;
}

void PyramidHarness::WaitForBonus(double limit) {
    GameManager& game = controller();
    // Without a pending bonus this returns at once, so plain moves in a line cost no extra time.
    if (game.board().pendingBonus() <= 0) return;
    // The bonus count alone is not enough: a tool routine may still run, or touch may still be
    // off, after it has reached zero. A finished game ends the wait whatever the other values are.
    const auto busy = [&] {
        return !game.isGameOver &&
               (game.board().pendingBonus() > 0 || game.toolsRunning() > 0 || !game.canTouch);
    };
    for (double t = 0; t < limit && busy(); t += 0.1)
        world_.Advance(0.1);
}

bool PyramidHarness::PanelOpen(const std::string& name) {
    const PanelManager* panels = PanelManager::instance();
    if (!panels) return false;
    const auto open = panels->OpenPanelNames();
    return std::find(open.begin(), open.end(), name) != open.end();
}

std::vector<pyramidgen::Move> ShippedLine(int level) {
    // The lines lie beside the generator, next to the assets the tests run on.
    const char* assets = std::getenv("CORVANE_ASSETS");
    // With CORVANE_ASSETS set to "/w/assets" the root is "/w". The value must not end in a slash,
    // as parent_path would then give the assets folder itself. Without it, the path is taken two
    // folders above the working directory.
    const std::filesystem::path root =
        assets ? std::filesystem::path(assets).parent_path() : std::filesystem::path("../..");
    std::ifstream in(root / "tools/pyramidgen/lines" / (pyramid::LayoutLevelName(level) + ".txt"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return pyramidgen::ParseLine(text).value_or(std::vector<pyramidgen::Move>{});
}

void PyramidFlowTest::SetUp() {
    LayoutDownload::mapData.clear();
    SceneMngr::currrentGame = CurrentGame::Corvane;
}

// Runs while the world and harness members still exist, as gtest destroys the fixture afterwards.
// The values reset here are static and would otherwise outlast the fixture.
void PyramidFlowTest::TearDown() {
    GameManager::dealSeed = nullptr;
    LayoutDownload::mapData.clear();
    SceneMngr::currrentGame = CurrentGame::Corvane;
}

}  // namespace testing_support
