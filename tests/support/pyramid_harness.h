#pragma once
// The pyramid mode in the headless world: the mode selector set to the pyramid mode and a level opened
// on the pyramid play screen through its switcher, as the developer setting start_pyramid_level does;
// taps on the controller's card views, its draw pile, boss jokers and save slot; a shipped level's proven
// line played move by move; and the fixture the pyramid flow tests share.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/headless_world.h"
#include "tools/pyramidgen/solver.h"

class GameManager;

namespace testing_support {

class PyramidHarness {
  public:
    explicit PyramidHarness(HeadlessWorld& world) : world_(world) {}

    // Starts the world in the level scene when it has not started, fixes the deal's seed (`seed`, or the
    // level number when 0), opens the levels up to `level`, opens `level` and waits until the first draw
    // has been made.
    // A player who has both tools that levels offer at their start (the joker from 7, the hammer from 18)
    // is offered none: Enter unlocks every tool whose level has been reached unless `keepToolsLocked` is
    // set.
    bool Enter(int level, std::uint32_t seed = 0);
    bool keepToolsLocked = false;
    // The same up to the level's start, without waiting for the deal, the banner and the first draw.
    bool Open(int level, std::uint32_t seed = 0);
    GameManager& controller() const;
    // Ends a running tutorial and waits until the table takes taps again, for lines played in another
    // order than the tutorial's. Enter does this unless `tutorials` is set.
    void SkipTutorial();
    bool tutorials = false;
    // Takes the combo reward bar off the play screen: the proven lines are the board's rules alone, and a
    // reward's cards on the draw pile would change what each draw brings.
    void SwitchOffComboRewards();

    // Taps a card view where it lies on screen, then lets `seconds` pass.
    void TapCard(int cardId, double seconds = 0.4);
    void Draw(double seconds = 0.4);
    void TapBoss(double seconds = 0.4);
    void TapSaveSlot(double seconds = 0.4);
    void TapUndo(double seconds = 0.4);
    // Lets time pass until either panel framework shows the panel (the won panel after the pass bonuses
    // have been counted), at most `seconds`; whether it opened.
    bool WaitForUIPanel(const std::string& name, double seconds = 12);
    // Buys a locked save slot for the level with coins through its unlock panel (tapping the slot, then
    // the panel's coin button); false when the slot was not locked or the panel did not open.
    bool BuySaveSlot();
    bool SaveSlotLocked() const;
    // Taps a child of a first-framework panel by its path below the panel's root ("Panel/ButtonGold").
    bool TapPanelButton(const std::string& panel, const std::string& path);
    // Taps slot `tool` of the tool bar, then lets `seconds` pass.
    void TapTool(int tool, double seconds = 0.2);
    // Lets time pass until no tool routine is running (at most `limit` seconds).
    void WaitForTools(double limit = 10);
    // The pre-level tools (0 all face up, 1 see the next card, 2 remove the blockers) for the next
    // Enter or Open: each picked tool is made the player's (unlocked, one owned), and the level is then
    // started from the level start panel, as from the map: its tiles of those tools tapped, then Play.
    void PickLevelTools(bool faceUp, bool seeNext, bool removeBlockers);

    // Plays one move where a player taps it, then lets `seconds` pass; a locked save slot is bought
    // first, as a player above level 20 does before its first use. False when that purchase failed.
    bool PlayMove(const pyramidgen::Move& move, double seconds = 0.4);
    // Plays the moves one after another; a leaf's five cards and a bonus's takes land before the next
    // move. False when a move could not be played.
    bool PlayLine(const std::vector<pyramidgen::Move>& line);
    // After a move that brought a bonus: lets time pass until the bonus and the cards it brings are in
    // and the table takes taps again (at most `limit` seconds).
    void WaitForBonus(double limit = 8);
    // Whether the first panel framework (the pyramid's own panels) shows `name`.
    static bool PanelOpen(const std::string& name);

  private:
    // Opens the level start panel, taps the picked tiles and Play; whether the panel was there.
    bool StartFromPanel();
    HeadlessWorld& world_;
    bool fromPanel_ = false;
    bool picks_[3] = {};
};

// The proven line the generator wrote beside the shipped layout of `level` (empty when unreadable).
std::vector<pyramidgen::Move> ShippedLine(int level);

// A pyramid flow test: the headless world and the harness over it; each case starts in the match mode
// with no downloaded layouts and ends with the game's own deals back.
class PyramidFlowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessWorld world;
    PyramidHarness pyramid{world};
};

}  // namespace testing_support
