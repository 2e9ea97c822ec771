// Play inside a match level through the real scene: a scored run with its chain and stars, undo from
// the booster bar with charges and with coins, the idle hint, a tutorial level, and the fireworks.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/storage/memory_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/banner/booster_images.h"
#include "match/board/corvane.h"
#include "match/board/level_tool_picks.h"
#include "match/boosters/booster_undo.h"
#include "match/boosters/coin_item.h"
#include "match/boosters/data_manager_corvane.h"
#include "match/boosters/free_joker.h"
#include "match/boosters/game_items_cv.h"
#include "match/card_controller.h"
#include "match/game_manager_corvane.h"
#include "match/hints/corvane_tips.h"
#include "match/level_data_cv.h"
#include "match/results/fireworks_ctrl.h"
#include "match/results/game_ui_controller.h"
#include "match/score/combo.h"
#include "match/score/corvane_score.h"
#include "match/score/star_progress.h"
#include "match/undo/corvane_undo.h"
#include "match/undo/undo_ctrl.h"
#include "tests/flows/packed_level_root.h"
#include "tests/support/headless_world.h"

namespace {

namespace fs = std::filesystem;

// Table cards in two rows of five, all uncovered, then the stock.
std::string LevelText(int table, int stock, const std::string& extra = "") {
    // A record of seven fields opens the row list and the same one closes it, with one record per
    // table card between them. Card i = 7 gets 901 and 130 + 110 x 2 = 350. Past ten cards the
    // positions would repeat those of the second row, so callers keep `table` at ten or fewer.
    std::string rows = "0,0,0,0,0,0,0,";
    for (int i = 0; i < table; ++i)
        rows += "1,0,0," + std::to_string(i < 5 ? 641 : 901) + "," + std::to_string(130 + 110 * (i % 5)) +
                ",0,0,";
    rows += "0,0,0,0,0,0,0,";
    // PreData holds table and stock together, so LevelText(10, 2) writes 12. `extra` lands just
    // before the closing Root tag, so it has to be complete elements of its own, such as a
    // GuideStep.
    return "<?xml version=\"1.0\"?>\n<Root>\n<LevelData>" + rows +
           "</LevelData>\n<StageData>0,0,0,0,0,0,0,0,0,100,200,300,0,0</StageData>\n"
           "<GenData>0,1,1,0,1,1,1,1,1,1,1,1,1,0,0,0,0,0</GenData>\n<PreData>" +
           std::to_string(table + stock) + "</PreData>\n" + extra + "</Root>\n";
}

// Codes: rank + 13 x suit (spade 0, heart 1, club 2, diamond 3).
constexpr int Spade(int rank) {
    // With ranks 1 to 13 the four suits fill 1 to 52 without overlap: Spade(7) is 7, Heart(7) is
    // 20, Club(9) is 35 and Diamond(12) is 51. A rank of 0 would collide with the thirteenth card
    // of the suit before.
    return rank;
}
constexpr int Heart(int rank) {
    return 13 + rank;
}
constexpr int Club(int rank) {
    return 26 + rank;
}
constexpr int Diamond(int rank) {
    return 39 + rank;
}

// Fixture for the tests that play in a match level. SetUp packs small levels with fixed deals, so
// each test can name the cards it wants; the helpers then find and tap those cards and read back
// what the log, the panels and the host recorded.
class PlayFlow : public flows_support::PackedLevelFlow {
  protected:
    // gtest runs only the most derived SetUp, so the base fixture's has to be called here by hand,
    // before the packing that builds on it.
    void SetUp() override {
        PackedLevelFlow::SetUp();
        // Level 1: mixed, black, black, two spades, black (5 + 10 + 20 + 50 + 60), two stock cards.
        Pack(1, LevelText(10, 2),
             flows_support::DealLine({Spade(7), Heart(7), Spade(9), Club(9), Club(5), Spade(5), Spade(3),
                                      Spade(3), Club(2), Spade(2), Diamond(11), Diamond(12)}));
        // Level 4: a tutorial of three steps over four pairs.
        Pack(4, LevelText(8, 2, "<GuideStep>3</GuideStep>\n"),
             flows_support::DealLine({Spade(1), Club(1), Heart(4), Diamond(4), Spade(6), Club(6), Heart(8),
                                      Diamond(8), Club(12), Club(13), Heart(2)}));
        // Level 5: five single cards and a pair, nothing else to do.
        Pack(5, LevelText(7, 1),
             flows_support::DealLine({Spade(1), Heart(3), Club(5), Diamond(7), Spade(9), Heart(11), Heart(11),
                                      Club(13), Club(2), Club(4), Club(6)}));
    }
    // Returns the first match in table order, or null when the card is no longer on the table.
    // `besides` skips one card already found, which is the only way to reach the second of two
    // identical cards, such as level 1's two threes of spades.
    CardController* Find(Corvane& board, CardKind kind, int number, CardController* besides = nullptr) {
        for (CardController* c : board.tableCards)
            if (c != besides && c->model().cardKind == kind && c->model().number == number) return c;
        return nullptr;
    }
    // Finds both cards before the first tap, so a missing partner fails without touching the
    // board. With k1 equal to k2, leaving out `a` keeps the same card from being tapped twice. A
    // failed ASSERT here returns from this helper only; the test that called it runs on.
    void Pair(Corvane& board, CardKind k1, CardKind k2, int number) {
        CardController* a = Find(board, k1, number);
        CardController* b = Find(board, k2, number, a);
        ASSERT_TRUE(a && b) << number;
        Tap(*a);
        Tap(*b);
        // Two seconds outlast the pair's flight and its chain step at 1.2 s, so callers read a
        // settled score. Tests that need the moment before that tap the two cards themselves.
        world.Advance(2.0);
    }
    // Matches any part of a line, unlike PanelOpen, which wants the whole name.
    bool Logged(const std::string& text) const {
        const auto& lines = world.log().Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    bool PanelOpen(const std::string& name) const {
        const auto panels = world.ActivePanels();
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    // Counts over all the calls the host has recorded so far and clears nothing, so an unchanged
    // total after a further tap means that the tap reported no use.
    int UsesOf(const std::string& item) {
        int n = 0;
        for (const auto& call : world.host().calls())
            n += call.method == "onUse" && call.text == item ? 1 : 0;
        return n;
    }
};

// Plays level 1 to its end and checks the running total at two points: before the last pair, and
// after the win has added the stock cards.
TEST_F(PlayFlow, AScoredRunLandsItsPointsChainAndStars) {
    Corvane& board = StartAt(1);
    ASSERT_EQ(board.tableCards.size(), 10u);
    CorvaneScore* score = CorvaneScore::Instance();
    StarProgress* stars = StarProgress::Instance();
    ASSERT_TRUE(score && stars);
    Pair(board, CardKind::spade, CardKind::heart, 7);
    Pair(board, CardKind::spade, CardKind::club, 9);
    Pair(board, CardKind::club, CardKind::spade, 5);
    // The mixed sevens do not count for the chain; the black nines are its first step and the
    // black fives its second.
    EXPECT_EQ(Combo::Instance()->textBlackCount->text(), "x2");
    Pair(board, CardKind::spade, CardKind::spade, 3);
    // 5 for the sevens, 10 for the nines, 20 for the fives at the second step and 50 for the two
    // spades make 85. That is still short of the first star, which the final 165 reaches.
    EXPECT_EQ(score->Score(), 85);
    EXPECT_EQ(stars->starCount, 0);
    EXPECT_TRUE(world.Find("CorvaneScore"));
    // Pair is not used here, because its two-second wait would let the points land before the
    // pending state could be checked.
    CardController* a = Find(board, CardKind::club, 2);
    CardController* b = Find(board, CardKind::spade, 2);
    ASSERT_TRUE(a && b);
    Tap(*a);
    Tap(*b);
    // The last pair wins the level; its points are still on their way when the win starts.
    EXPECT_TRUE(score->HasPendingScore());
    world.Advance(3.0);
    EXPECT_FALSE(score->HasPendingScore());
    // 145 for the pairs and 10 for each stock card that flew off at the win.
    EXPECT_EQ(score->Score(), 165);
    // The level data has to agree with the score display once the win is through.
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 165);
    EXPECT_EQ(stars->starCount, 1);
}

// Under the stock's place its count in gold digits follows every draw and hides with the last card.
TEST_F(PlayFlow, TheStockCountFollowsTheDrawsAndHidesWhenTheStockIsEmpty) {
    Corvane& board = StartAt(1);
    engine::GameObject* digits = world.Find("/CorvaneBoard/StockCount/Digits");
    ASSERT_NE(digits, nullptr);
    // Counts the active children, since digit objects that are not needed stay in place but
    // inactive. One shown child therefore means a one-digit number.
    const auto shownDigits = [&] {
        int n = 0;
        for (std::size_t i = 0; i < digits->childCount(); ++i)
            n += digits->child(i)->activeSelf();
        return n;
    };
    ASSERT_EQ(board.leftCards.size(), 2u);
    EXPECT_EQ(shownDigits(), 1);
    // Kept to compare by identity: after a draw the same digit object must carry another sprite,
    // which proves that the number changed and not only the stock behind it.
    const auto two = digits->child(0)->GetComponent<engine::SpriteRenderer>()->sprite;
    // Each call moves one card off the stock, so the two calls take leftCards from 2 to 1 to 0.
    board.OnButtonLeftToRerversTaped();
    world.Advance(1.0);
    ASSERT_EQ(board.leftCards.size(), 1u);
    EXPECT_NE(digits->child(0)->GetComponent<engine::SpriteRenderer>()->sprite, two);
    board.OnButtonLeftToRerversTaped();
    world.Advance(1.0);
    ASSERT_TRUE(board.leftCards.empty());
    // At zero the parent of the digits is switched off, so no "0" is shown.
    EXPECT_FALSE(digits->activeSelf());
}

// Walks through the ways an undo can be met: by a charge, with nothing to undo, by coins, and
// refused for want of coins. The same pair of nines is played each time because every successful
// undo puts it back on the table.
TEST_F(PlayFlow, TheUndoButtonSpendsAChargeThenCoinsAtAClimbingPrice) {
    Corvane& board = StartAt(1);
    // After the first run's own grants.
    DataManager::ChangeUnDoCount(1 - DataManager::GetUnDoCount());
    // The Change functions take a difference, so subtracting the present count sets it to exactly
    // 100 whatever the player already holds.
    DataManager::ChangeGoldCount(100 - DataManager::GetGoldCount());
    CorvaneScore* score = CorvaneScore::Instance();
    Pair(board, CardKind::spade, CardKind::club, 9);
    ASSERT_EQ(score->Score(), 10);
    ASSERT_TRUE(world.TapObject("BoosterUndo"));
    world.Advance(1.5);
    EXPECT_EQ(board.tableCards.size(), 10u);
    EXPECT_EQ(score->Score(), 0);
    EXPECT_EQ(DataManager::GetUnDoCount(), 0);
    EXPECT_EQ(UsesOf("tool8"), 1);
    // Nothing left to undo: no charge, no coins, no report.
    ASSERT_TRUE(world.TapObject("BoosterUndo"));
    EXPECT_EQ(DataManager::GetGoldCount(), 100);
    EXPECT_EQ(UsesOf("tool8"), 1);
    // Paid: 60, then the price is 90 and 40 coins are too few: the coin shop.
    Pair(board, CardKind::spade, CardKind::club, 9);
    ASSERT_TRUE(world.TapObject("BoosterUndo"));
    world.Advance(1.5);
    // With no charge left the undo costs 60 of the 100 coins, and the price for the next one rises
    // to 90.
    EXPECT_EQ(DataManager::GetGoldCount(), 40);
    EXPECT_EQ(BooosterUndo::unDoPrice, 90);
    Pair(board, CardKind::spade, CardKind::club, 9);
    ASSERT_TRUE(world.TapObject("BoosterUndo"));
    world.Advance(1.0);
    // The refused undo must leave everything as it was: the 40 coins are kept and the pair's 10
    // points stand, while the shop opens.
    EXPECT_EQ(DataManager::GetGoldCount(), 40);
    EXPECT_TRUE(PanelOpen("GoldShop"));
    EXPECT_EQ(score->Score(), 10);
}

// Undoes a pair while its points and chain step are still on their way. Both must be cancelled,
// not just taken off a total that has already been updated.
TEST_F(PlayFlow, AnUndoRightAfterAPairTakesBackItsPendingPointsAndChainStep) {
    Corvane& board = StartAt(1);
    DataManager::ChangeUnDoCount(3 - DataManager::GetUnDoCount());
    CorvaneScore* score = CorvaneScore::Instance();
    Combo* combo = Combo::Instance();
    Pair(board, CardKind::spade, CardKind::club, 9);
    ASSERT_EQ(score->Score(), 10);
    CardController* a = Find(board, CardKind::club, 5);
    CardController* b = Find(board, CardKind::spade, 5);
    ASSERT_TRUE(a && b);
    Tap(*a);
    Tap(*b);
    // As soon as the cards have landed, well before the pair's chain step at 1.2 s.
    double waited = 0;
    // Polls in small steps to catch the first moment an undo is allowed. The one-second limit
    // keeps the loop from hanging if that moment never comes.
    while (!CorvaneUndo::CanUndoNow() && waited < 1.0) {
        world.Advance(0.05);
        waited += 0.05;
    }
    // Staying under 0.9 s proves that the tap below comes before the chain step at 1.2 s; a slower
    // landing would make the test pass for the wrong reason.
    ASSERT_LT(waited, 0.9);
    ASSERT_TRUE(world.TapObject("BoosterUndo"));
    EXPECT_EQ(DataManager::GetUnDoCount(), 2);
    // Runs well past 1.2 s, so points or a chain step that had survived the undo would have shown
    // up by now.
    world.Advance(2.5);
    EXPECT_EQ(score->Score(), 10);
    EXPECT_FALSE(score->HasPendingScore());
    EXPECT_EQ(combo->StepCount(), 1);
    EXPECT_EQ(combo->comboIndex, 1);
    // The same pair again continues the chain from the first one.
    Pair(board, CardKind::club, CardKind::spade, 5);
    // 10 from the nines and 20 for the fives as second step make 30. A chain step left over from
    // the undone pair would give a different sum, and a chain that was reset would lose the x2.
    EXPECT_EQ(score->Score(), 30);
    EXPECT_EQ(combo->textBlackCount->text(), "x2");
}

TEST_F(PlayFlow, AnIdleHintGlowsOnTheBestPairAfterEightSeconds) {
    Corvane& board = StartAt(1);
    // Restarts the idle time from now, so the nine seconds below are measured from here and not
    // from some earlier action during the level's start.
    board.lastAcionTime = engine::DeviceClock::Installed()->Now();
    world.Advance(9.0);
    // The two spades are the best pair on the table.
    CardController* a = Find(board, CardKind::spade, 3);
    // Both cards are threes of spades, so the first has to be left out of the second search.
    CardController* b = Find(board, CardKind::spade, 3, a);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsGuide());
    EXPECT_TRUE(b->IsGuide());
}

// Follows the tips move by move, then checks that the fourth pair is left to the ordinary idle
// hint, without the mask.
TEST_F(PlayFlow, ATutorialLevelGuidesThreeMovesThenStops) {
    Corvane& board = StartAt(4);
    CorvaneTips* tips = CorvaneTips::Instance();
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->MaskShown());
    ASSERT_EQ(tips->tips().size(), 2u);
    for (int move = 0; move < 3; ++move) {
        // The pair is read anew on every turn, because each finished move replaces the tips with
        // the next pair.
        CardController* a = tips->tips()[0];
        CardController* b = tips->tips()[1];
        Tap(*a);
        Tap(*b);
        world.Advance(1.5);
        // The mask stays after the first two moves and goes with the third, when the guided steps
        // are used up.
        EXPECT_EQ(tips->MaskShown(), move < 2) << move;
    }
    EXPECT_LE(LevelDataCV::Instance().guidSteps, 0);
    board.lastAcionTime = engine::DeviceClock::Installed()->Now();
    world.Advance(9.0);
    ASSERT_EQ(tips->tips().size(), 2u);
    EXPECT_TRUE(tips->tips()[0]->IsGuide());
}

// The fireworks act on the whole table at once, so the test compares the card counts before and
// after: seven on the table become two, and the five that left must all turn up in the stock.
TEST_F(PlayFlow, FireworksFromTheBarBlowFiveCardsIntoTheStockAndScoreThem) {
    // Written before the level starts, so the bar comes up with tool 6 already unlocked and one of
    // it in hand.
    world.store().SetInt("ToolLock6", 1);
    world.store().SetInt("Tool6", 1);
    world.store().SetInt("booster_is_unlimited3", 1);
    Corvane& board = StartAt(5);
    ASSERT_EQ(board.tableCards.size(), 7u);
    const std::size_t stock = board.leftCards.size();
    ASSERT_TRUE(world.TapObject("BoosterBottom6"));
    world.Advance(5.0);
    EXPECT_EQ(board.tableCards.size(), 2u);
    EXPECT_EQ(board.leftCards.size(), stock + 5);
    EXPECT_EQ(DataManager::GetToolCount(6), 0);
    // The host's names count from one and the bar's from zero: button 6 reports "tool7", as button
    // 0 reports "tool1" in the joker test.
    EXPECT_EQ(UsesOf("tool7"), 1);
    // The blast cannot be undone, so no earlier step may stay on the undo stack either.
    EXPECT_TRUE(CorvaneUndo::Empty());
    EXPECT_GT(CorvaneScore::Instance()->Score(), 0);
    EXPECT_TRUE(board.CanGameResponse());
}

TEST_F(PlayFlow, TheFreeWandIsOnTheBarOnlyWithTheDeveloperKeys) {
    StartAt(5);
    EXPECT_EQ(world.Find("BoosterWand"), nullptr);
    // Tapping an object that is not there has to report failure, which the other tests rely on
    // when they assert their taps.
    EXPECT_FALSE(world.TapObject("BoosterWand"));
    // The bar closes up: its seven buttons stand evenly about the centre.
    engine::GameObject* first = world.Find("BoosterBottom0");
    engine::GameObject* last = world.Find("BoosterItemFireworks");
    ASSERT_TRUE(first && last);
    // Positions of equal size and opposite sign put the outer two buttons at the same distance
    // from the centre.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*first).anchoredPosition().x,
                    -engine::RectTransform::Of(*last).anchoredPosition().x);
}

TEST_F(PlayFlow, TheJokerToolAndTheWandFromTheBar) {
    world.store().SetInt("ToolLock0", 1);
    world.store().SetInt("Tool0", 2);
    world.store().SetInt("booster_is_unlimited0", 1);
    // The free wand is a developer's aid: it is on the bar only while the developer keys are on.
    engine::Settings::Set("developer_keys", "true");
    Corvane& board = StartAt(5);
    // Settings are shared by the whole process, so the switch goes back as soon as the level
    // stands, before an assertion can end the test early and leave it on for the tests that
    // follow. The input flag is cleared for the same reason.
    engine::Settings::Set("developer_keys", "false");
    engine::Input::SetDeveloperKeys(false);
    ASSERT_TRUE(world.TapObject("BoosterBottom0"));
    world.Advance(1.0);
    ASSERT_NE(board.ReserveTop(), nullptr);
    EXPECT_EQ(board.ReserveTop()->model().cardKind, CardKind::joker);
    EXPECT_EQ(DataManager::GetToolCount(0), 1);
    EXPECT_EQ(UsesOf("tool1"), 1);
    // The wand: armed by its button, it takes the next uncovered card to the stock, for free.
    const std::size_t table = board.tableCards.size();
    ASSERT_TRUE(world.TapObject("BoosterWand"));
    ASSERT_TRUE(world.Find("WandTip"));
    // Any table card would do, since none is covered in these levels; the pointer is kept to
    // recognise the card in the stock afterwards.
    CardController* target = board.tableCards.back();
    Tap(*target);
    EXPECT_FALSE(world.Find("WandTip"));
    // The card leaves after the wand's 0.92 s; its number lands 1.3 s later.
    world.Advance(3.0);
    EXPECT_EQ(board.tableCards.size(), table - 1);
    // The wand puts its card at the front of the stock list, and like the fireworks it leaves
    // nothing to undo.
    EXPECT_EQ(board.leftCards.front(), target);
    EXPECT_TRUE(CorvaneUndo::Empty());
    EXPECT_GT(CorvaneScore::Instance()->Score(), 0);
}

// The mode's smaller pieces, each driven through the game screen.
class ModeExtrasFlow : public PlayFlow {
  protected:
    // A player who has played before, with `open` levels open.
    void OldHand(int open) {
        // These are saved values, so call this before StartAt; the level scene then comes up as it
        // would for a returning player.
        world.store().SetInt("First", 1);
        world.store().SetInt("old_data2", 100);
        world.store().SetInt("open_level_count_cv", open);
    }
    // Both fields are static and outlive the test, so without this reset a later test would start
    // with free jokers or a chosen level tool.
    void TearDown() override {
        FreeJoker::jokerCardsCount = 0;
        LevelToolPicks::isUseLevelTool = {};
        PlayFlow::TearDown();
    }
};

TEST_F(ModeExtrasFlow, AFullLuckySuitChargeFliesItsCardOntoTheReserve) {
    // Level 2 switches on the spade and the heart charges; the spade's is open from 8 open levels.
    Pack(2, LevelText(7, 1, "<PandaBooster>1,1,0,0</PandaBooster>\n"),
         flows_support::DealLine({Spade(1), Heart(3), Club(5), Diamond(7), Spade(9), Heart(11), Heart(11),
                                  Club(13), Club(2), Club(4), Club(6)}));
    // Ten open levels lie between the two limits: enough for the spade charge at 8, too few for
    // the heart charge at 13.
    OldHand(10);
    world.store().SetInt("panda_booster_progress_LuckySpade", 100);
    Corvane& board = StartAt(2);
    EXPECT_NE(world.Find("PandaBooster0"), nullptr);
    // The heart charge opens at 13 levels, the club's is off in this level.
    EXPECT_EQ(world.Find("PandaBooster1"), nullptr);
    EXPECT_EQ(world.Find("PandaBooster2"), nullptr);
    ASSERT_NE(world.Find("/Canvas/objGame/PandaBoosters/PandaBooster0/TextFree"), nullptr);
    ASSERT_TRUE(world.TapObject("PandaBooster0"));
    world.Advance(1.5);
    ASSERT_NE(board.ReserveTop(), nullptr);
    EXPECT_EQ(board.ReserveTop()->model().cardType, CardTypeCV::LuckySpade);
    // The default of -1 tells a charge that was saved as 0 from one that is missing in the store.
    EXPECT_EQ(world.store().GetInt("panda_booster_progress_LuckySpade", -1), 0);
    EXPECT_EQ(world.audio().PlaysOf("panda_boobser_use").size(), 1u);
    // Empty again, a tap only looks at the charge.
    ASSERT_TRUE(world.TapObject("PandaBooster0"));
    world.Advance(1.0);
    // Still the one card from the full charge, so the second tap added nothing.
    EXPECT_EQ(board.reserveCards[0].size(), 1u);
}

TEST_F(ModeExtrasFlow, TheFreeJokerBadgeCountsDownToNothing) {
    // A level with free jokers (the other mode's; the match levels give none) shows their count on the
    // joker tool.
    FreeJoker::jokerCardsCount = 2;
    // The count was set before this call, so the badge is already on the tool when the level comes
    // up.
    StartAt(1);
    const std::string path = "/Canvas/objGame/BoosterBar/BoosterBottom0/FreeJoker/Content";
    engine::GameObject* content = world.Find(path);
    ASSERT_NE(content, nullptr);
    engine::Text* count = content->FindChild("Count")->GetComponent<engine::Text>();
    EXPECT_EQ(count->text(), "2");
    ASSERT_TRUE(world.TapObject(path));
    EXPECT_EQ(count->text(), "1");
    ASSERT_TRUE(world.TapObject(path));
    // The second tap uses the last free joker, and the badge's content can then no longer be found
    // under its path.
    EXPECT_EQ(world.Find(path), nullptr);
}

TEST_F(ModeExtrasFlow, TheItemStoreEntryWaitsForSixteenOpenLevels) {
    StartAt(1);
    EXPECT_EQ(world.Find("ItemStore"), nullptr);
}

TEST_F(ModeExtrasFlow, TheItemStoreEntryOpensTheBoosterShopForAnOldHand) {
    // Sixteen is the limit itself, so this also checks that the entry opens at 16 and not only
    // above it.
    OldHand(16);
    StartAt(1);
    ASSERT_TRUE(world.TapObject("ItemStore"));
    world.Advance(1.0);
    EXPECT_TRUE(PanelOpen("ToolShop2"));
}

TEST_F(ModeExtrasFlow, TheItemsWearTheirKindsPictureAndTheirPricesCurrency) {
    StartAt(1);
    engine::GameObject* icon = world.Find("/Canvas/objGame/BoosterBar/BoosterItemWild/Icon");
    ASSERT_NE(icon, nullptr);
    auto* images = icon->GetComponent<BoosterImages>();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Type(), BoosterTypeCV::Wild);
    // Exactly one of the seven pictures may be active, the one with the number 3 for Wild; a
    // second active one would be drawn together with it.
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(icon->FindChild("Kind" + std::to_string(kind))->activeSelf(), kind == 3) << kind;
    engine::GameObject* price = icon->parent()->FindChild("No");
    ASSERT_NE(price, nullptr);
    engine::GameObject* gem = price->FindChild("Gem");
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(gem->GetComponent<BooterItemImages>(), nullptr);
    EXPECT_EQ(gem->GetComponent<GameItemsCV>()->gameItem, GameItemCV::Gems);
    EXPECT_TRUE(gem->FindChild("Item0")->activeSelf());
    EXPECT_FALSE(gem->FindChild("Item1")->activeSelf());
    // The developer key A grants its gems as an item of the mode.
    const int gems = DataManagerCorvane::Instance().GetGemsCount();
    // The developer keys are on only around the key press, so nothing else in the test can set one
    // off.
    engine::Input::SetDeveloperKeys(true);
    world.PressKey(engine::Key::A);
    engine::Input::SetDeveloperKeys(false);
    // Compared with the count read just before, so gems the player already had do not matter.
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), gems + GameManagerCorvane::kDeveloperGems);
}

TEST_F(ModeExtrasFlow, TheCoinCounterOfTheGameScreenIsTheModesCoinItem) {
    StartAt(1);
    engine::GameObject* counter = world.Find("/Canvas/objGame/Gold");
    ASSERT_NE(counter, nullptr);
    CoinItem* coins = counter->GetComponent<CoinItem>();
    ASSERT_NE(coins, nullptr);
    // Changed while the counter is already on screen and read without advancing time, so the text
    // has to follow the change at once.
    DataManager::ChangeGoldCount(37 - DataManager::GetGoldCount());
    EXPECT_EQ(coins->TextCount->text(), "37");
    ASSERT_TRUE(world.TapObject("/Canvas/objGame/Gold"));
    world.Advance(1.0);
    EXPECT_TRUE(PanelOpen("GoldShop"));
}

TEST_F(ModeExtrasFlow, TheUndoCornerNotesAnEmptyStack) {
    Corvane& board = StartAt(1);
    auto* corner = world.Find("BoosterUndo")->GetComponent<UndoCtrl>();
    ASSERT_NE(corner, nullptr);
    // Taken as a starting value because the level's start may already have counted some; only the
    // increase matters below.
    const int before = corner->hides;
    Pair(board, CardKind::spade, CardKind::club, 9);
    // A played pair fills the stack, so it must not count as a hide; undoing the only pair empties
    // the stack again and counts exactly one.
    EXPECT_EQ(corner->hides, before);
    ASSERT_TRUE(world.TapObject("BoosterUndo"));
    world.Advance(1.5);
    EXPECT_EQ(corner->hides, before + 1);
    EXPECT_TRUE(Logged("hide"));
}

TEST_F(ModeExtrasFlow, AWonLevelSetsOffTheFireworks) {
    Corvane& board = StartAt(5);
    EXPECT_EQ(world.Find("Fireworks"), nullptr);
    // The B key wins the level at once, without playing out the pairs.
    engine::Input::SetDeveloperKeys(true);
    world.PressKey(engine::Key::B);
    engine::Input::SetDeveloperKeys(false);
    ASSERT_TRUE(board.isFinish);
    // The stock card flies off, then the win sequence begins with the show.
    world.Advance(1.5);
    ASSERT_NE(world.Find("Fireworks"), nullptr);
    EXPECT_GE(world.audio().PlaysOf("firework_up").size(), 1u);
    world.Advance(4.0);
    EXPECT_EQ(world.Find("Fireworks"), nullptr);
    // The counts cover the whole show, which is over by now: three explosions in all, two of one
    // sound and one of the other.
    EXPECT_EQ(world.audio().PlaysOf("firework_explode2").size(), 2u);
    EXPECT_EQ(world.audio().PlaysOf("firework_explode1").size(), 1u);
}

TEST_F(ModeExtrasFlow, TheLevelStartsJokerComesInWithItsBackLight) {
    LevelToolPicks::isUseLevelTool = {false, false, true};
    // Starts through the setting and steps frame by frame instead of using StartAt, because the
    // back light is on the joker only for a short time and has to be caught as the card comes in.
    engine::Settings::Set("start_level", "5");
    world.Start();
    CardController* joker = nullptr;
    for (int frame = 0; frame < 400 && !joker; ++frame) {
        world.Step();
        // There is no board during the first frames, so a null instance just means another step.
        // The limit of 400 frames ends the wait if the joker never comes.
        if (Corvane* board = Corvane::Instance())
            for (CardController* card : board->leftCards)
                if (card->model().cardType == CardTypeCV::joker) joker = card;
    }
    ASSERT_NE(joker, nullptr);
    EXPECT_NE(joker->gameObject().FindChild("CardBackLight"), nullptr);
    world.Advance(2.0);
    // The light is removed while the card itself stays, which is why the joker can still be asked
    // for its children here.
    EXPECT_EQ(joker->gameObject().FindChild("CardBackLight"), nullptr);
}

TEST_F(ModeExtrasFlow, TheDisplaysMoveMembersAnswerAsAModeWithoutMoves) {
    StartAt(1);
    GameUIController* display = GameUIController::Instance();
    ASSERT_NE(display, nullptr);
    // The return value is the number of moves, which stays 0 here whatever is added.
    EXPECT_EQ(display->ChangeMoves(3), 0);
    EXPECT_EQ(display->GetLeftMoves(), 0);
    const int shown = display->movesShown;
    // Raising the action by hand shows that the display listens to it: its counter goes up by one
    // although there are no moves to show.
    LevelDataManagerCV::movesChangeAction.Raise();
    EXPECT_EQ(display->movesShown, shown + 1);
    EXPECT_FALSE(display->textGemsCount);
    EXPECT_FLOAT_EQ(display->movesColor.g, 0.19f);
}

}  // namespace
