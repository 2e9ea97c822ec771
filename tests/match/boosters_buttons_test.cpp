// The in-play booster buttons: what each tap spends, when it refuses, and what the refunds go back to.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/boosters/booster_bottom.h"
#include "match/boosters/booster_firework.h"
#include "match/boosters/booster_item_corvane.h"
#include "match/boosters/booster_prefabs.h"
#include "match/boosters/booster_undo.h"
#include "match/boosters/corvane_boosters.h"
#include "match/boosters/data_manager_corvane.h"
#include "match/boosters/tool_bar_slots.h"
#include "match/undo/corvane_undo.h"
#include "store/shops/panel_tool_shop.h"
#include "tests/match/board_world.h"
#include "tests/match/level_xml.h"

namespace {

using K = CardKind;
using engine::PlayerPrefs;

// Button tests call the tap handlers directly and compare the wallets just after the tap, since
// payment and refund are settled at once while the effect needs frames to land. Each test starts
// on an active board without cards, with level 1 generated and a bar child carrying the booster
// components that the buttons act through. Tool buttons pay from the DataManager counts, mode
// items from BoosterModelCV and then gems, and undo from its own charges and then gold. Board
// state is checked only after Run has advanced the clock and the scene.
class BoosterButtons : public BoardWorld {
  protected:
    void SetUp() override {
        BoardWorld::SetUp();
        RegisterBoosterPrefabs();
        // The level has to be packed before the next line can generate it.
        PackLevel(1, LevelXml().Text());
        ASSERT_TRUE(LevelDataCV::Instance().GenarateLevelData(1));
        EmptyBoard();
        bar = game->CreateChild("BoosterBar");
        bar->AddComponent<CorvaneBoosters>();
        bar->AddComponent<BoosterFirework>();
        // The price is static and rises with each paid undo, so a value left by an earlier test
        // would change the sums here.
        BooosterUndo::unDoPrice = BooosterUndo::kFirstPrice;
        Run(kFrame);
    }
    // The status is stored as locked, hence the negation. Unless stillFree is set, the slot's key
    // is written as 1, which ends the free use and makes the tap pay. With stillFree the key is
    // left as it stands, so a test that has already made a paying button for the same tool must
    // reset the key itself. Tool 7 has no slot (-1), so no key is written for it.
    BoosterBottom& Bottom(int tool, bool unlocked = true, bool stillFree = false) {
        DataManager::SetToolStatus(tool, !unlocked);
        if (!stillFree && tool_bar::SlotOfTool(tool) >= 0)
            PlayerPrefs::SetInt(tool_bar::UnlimitedKey(tool_bar::SlotOfTool(tool)), 1);
        engine::GameObject* object = bar->CreateChild("Bottom" + std::to_string(tool));
        auto* b = object->AddComponent<BoosterBottom>();
        b->boosterId = tool;
        b->objUnlimited = object->CreateChild("Unlimited");
        return *b;
    }
    // With inPlay the tap uses the booster on the board; without it the tap buys and picks the
    // booster for the next level.
    BoosterItemCorvane& Item(BoosterTypeCV type, bool inPlay = true) {
        engine::GameObject* object = bar->CreateChild("Item");
        auto* item = object->AddComponent<BoosterItemCorvane>();
        item->type = type;
        item->isInGameUse = inPlay;
        return *item;
    }
    // A pair made and landed, so that there is a move to take back.
    void MakeAPair() {
        // The fives stand 400 units apart, so neither covers the other and both are face up once
        // Settle has run. Taps before Settle would meet stale flags.
        CardController& a = Table(Ranked(K::spade, 5), -200, 0);
        CardController& b = Table(Ranked(K::club, 5), 200, 0);
        Settle();
        Tap(a);
        Tap(b);
        Run(1.0f);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(CorvaneUndo::CanUndoNow());
    }
    int Tool(int i) const { return DataManager::GetToolCount(i); }

    engine::GameObject* bar = nullptr;
    engine::log::Capture log;
};

TEST_F(BoosterButtons, AToolSpendsOneAndCountsTheUse) {
    // With the heart already on the reserve, a joker on top at the end shows that it landed above
    // an existing card.
    Reserve(Ranked(K::heart, 3));
    DataManager::ChangeToolCount(0, 2);
    BoosterBottom& joker = Bottom(0);
    joker.OnButtonTaped();
    EXPECT_EQ(Tool(0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ToolUseCount"), 1);
    // The count has already dropped at the tap, but the joker is still in flight and reaches the
    // reserve during these frames.
    Run(0.7f);
    EXPECT_EQ(board->ReserveTop()->model().cardKind, K::joker);
}

TEST_F(BoosterButtons, AFreeToolSpendsNothingButStillNeedsOneToOpen) {
    DataManager::ChangeToolCount(2, 1);
    Left(Ranked(K::spade, 1));
    BoosterBottom& five = Bottom(2, true, true);
    ASSERT_TRUE(five.IsStillFree());
    five.OnButtonTaped();
    EXPECT_EQ(Tool(2), 1);
    Run(1.5f);
    // One stock card plus the five added.
    EXPECT_EQ(board->leftCards.size(), 6u);
    // With none owned the booster shop is asked for, free or not.
    DataManager::ChangeToolCount(2, -1);
    // The index is static, so it is cleared first to make sure the 2 below comes from this tap.
    PanelToolShop2::toolIndex = -1;
    five.OnButtonTaped();
    EXPECT_EQ(PanelToolShop2::toolIndex, 2);
    EXPECT_EQ(board->leftCards.size(), 6u);
}

TEST_F(BoosterButtons, ALockedToolDoesNothing) {
    DataManager::ChangeToolCount(0, 3);
    BoosterBottom& locked = Bottom(0, false);
    locked.OnButtonTaped();
    EXPECT_EQ(Tool(0), 3);
    // The undo tool is locked unless its key says otherwise.
    BoosterBottom& undo = Bottom(7, false);
    DataManager::ChangeToolCount(7, 1);
    undo.OnButtonTaped();
    EXPECT_EQ(Tool(7), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ToolUseCount"), 0);
}

TEST_F(BoosterButtons, FireworksWithNoTargetRefundTheWalletThatPaid) {
    // A card with a letter top is no target, so every firing in this test ends in a refund.
    Table(WithTop(Ranked(K::spade, 3), CardTop::Letter), 0, 0);
    Settle();
    // A spent tool comes back to the tool.
    DataManager::ChangeToolCount(6, 1);
    Bottom(6).OnButtonTaped();
    // 1 - 1 + 1 = 1, checked without running a frame because the refund comes within the tap. The
    // next check shows that it did not go to the mode's count instead.
    EXPECT_EQ(Tool(6), 1);
    EXPECT_EQ(BoosterModelCV::Instance().GetCount(BoosterTypeCV::Fireworks), 0);
    // A free use paid nothing and gets nothing.
    PlayerPrefs::SetInt(tool_bar::UnlimitedKey(3), 0);
    BoosterBottom& free = Bottom(6, true, true);
    ASSERT_TRUE(free.IsStillFree());
    free.OnButtonTaped();
    EXPECT_EQ(Tool(6), 1);
    // The mode's item gives back to the mode's count.
    BoosterModelCV::Instance().ChangeCount(BoosterTypeCV::Fireworks, 1, false);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(20);
    Item(BoosterTypeCV::Fireworks).OnButtonBoosterTyped();
    // Again 1 - 1 + 1 = 1, this time in the mode's count, while the tool's count stays as it was.
    EXPECT_EQ(BoosterModelCV::Instance().GetCount(BoosterTypeCV::Fireworks), 1);
    EXPECT_EQ(Tool(6), 1);
}

TEST_F(BoosterButtons, TheFreeFlagFollowsTheToolBarSlots) {
    // Tools 0, 1, 2, 6, 3, 4, 5 sit in slots 0 to 6: fireworks read slot 3.
    EXPECT_EQ(tool_bar::SlotOfTool(6), 3);
    EXPECT_EQ(tool_bar::SlotOfTool(3), 4);
    EXPECT_EQ(tool_bar::SlotOfTool(7), -1);
    PlayerPrefs::SetInt(tool_bar::UnlimitedKey(3), 1);
    // Tool 6 would look free if its number were used as the slot. Slot 3 is used up and slot 6 is
    // not, so a false answer shows that the mapping is applied.
    PlayerPrefs::SetInt(tool_bar::UnlimitedKey(6), 0);
    EXPECT_FALSE(tool_bar::IsToolStillFree(6));
    // A tool without a slot has no free use.
    EXPECT_FALSE(tool_bar::IsToolStillFree(7));
}

TEST_F(BoosterButtons, AnUndoChargeIsSpentOnlyOnAnUndoThatHappened) {
    DataManager::ChangeUnDoCount(3);
    engine::GameObject* object = bar->CreateChild("Undo");
    auto* undo = object->AddComponent<BooosterUndo>();
    // Nothing has been moved yet, so the tap must leave all 3 charges.
    undo->OnButtonTaped();
    EXPECT_EQ(DataManager::GetUnDoCount(), 3);
    MakeAPair();
    undo->OnButtonTaped();
    EXPECT_EQ(DataManager::GetUnDoCount(), 2);
    // The charge goes at the tap; the two cards need these frames to return to the table.
    Run(1.0f);
    EXPECT_EQ(board->tableCards.size(), 2u);
    EXPECT_FALSE(CorvaneUndo::CanUndoNow());
}

TEST_F(BoosterButtons, PaidUndosCost60Then90ThenAskForTheCoinShop) {
    // No undo charges are granted, so each undo is paid in gold: 200 - 60 = 140, then 140 - 90 =
    // 50, and the third at 120 cannot be met.
    DataManager::ChangeGoldCount(200);
    engine::GameObject* object = bar->CreateChild("Undo");
    auto* undo = object->AddComponent<BooosterUndo>();
    MakeAPair();
    undo->OnButtonTaped();
    EXPECT_EQ(DataManager::GetGoldCount(), 140);
    EXPECT_EQ(BooosterUndo::unDoPrice, 90);
    Run(1.0f);
    board->tableCards.clear();
    // A fresh layout for the next pair; the raised price of 90 carries over.
    EmptyBoard();
    MakeAPair();
    undo->OnButtonTaped();
    EXPECT_EQ(DataManager::GetGoldCount(), 50);
    EXPECT_EQ(BooosterUndo::unDoPrice, 120);
    Run(1.0f);
    EmptyBoard();
    MakeAPair();
    undo->OnButtonTaped();
    EXPECT_EQ(DataManager::GetGoldCount(), 50);
    EXPECT_EQ(BooosterUndo::unDoPrice, 120);
    // The refused undo keeps its record, so the move can still be taken back later.
    EXPECT_TRUE(CorvaneUndo::CanUndoNow());
}

TEST_F(BoosterButtons, AModeItemUsesItsCountThenGemsInPlay) {
    LevelDataManagerCV::Instance().SetOpenLevelsCount(10);
    BoosterModelCV& model = BoosterModelCV::Instance();
    model.ChangeCount(BoosterTypeCV::Wild, 1, false);
    BoosterItemCorvane& wild = Item(BoosterTypeCV::Wild);
    wild.OnButtonBoosterTyped();
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Wild), 0);
    Run(0.7f);
    EXPECT_EQ(board->reserveCards[0].size(), 1u);
    // None left: 90 gems buy one for use at once.
    DataManagerCorvane::Instance().ChangeGemsCount(100 - DataManagerCorvane::Instance().GetGemsCount());
    wild.OnButtonBoosterTyped();
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), 10);
    // The bought one is used in the same tap, so it never shows in the count.
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Wild), 0);
    Run(0.7f);
    EXPECT_EQ(board->reserveCards[0].size(), 2u);
    // Too few gems: nothing.
    wild.OnButtonBoosterTyped();
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), 10);
    Run(0.7f);
    EXPECT_EQ(board->reserveCards[0].size(), 2u);
}

TEST_F(BoosterButtons, AKindWithNoEffectInPlayIsNeverCharged) {
    LevelDataManagerCV::Instance().SetOpenLevelsCount(10);
    BoosterModelCV& model = BoosterModelCV::Instance();
    // Both a count and ample gems are on hand, so unchanged balances mean the kind itself was
    // refused, not that payment failed.
    model.ChangeCount(BoosterTypeCV::Add5Cards, 2, false);
    DataManagerCorvane::Instance().ChangeGemsCount(500);
    const int gems = DataManagerCorvane::Instance().GetGemsCount();
    BoosterItemCorvane& item = Item(BoosterTypeCV::Add5Cards);
    item.OnButtonBoosterTyped();
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Add5Cards), 2);
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), gems);
}

TEST_F(BoosterButtons, ThePreLevelItemIsBoughtAndPickedThenUnpicked) {
    LevelDataManagerCV::Instance().SetOpenLevelsCount(10);
    BoosterModelCV& model = BoosterModelCV::Instance();
    // Sets the balance to exactly 60; the purchase takes 50 and leaves 10.
    DataManagerCorvane::Instance().ChangeGemsCount(60 - DataManagerCorvane::Instance().GetGemsCount());
    BoosterItemCorvane& item = Item(BoosterTypeCV::Turnover, false);
    item.OnButtonBoosterTyped();
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), 10);
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Turnover), 1);
    EXPECT_TRUE(model.IsChecked(BoosterTypeCV::Turnover));
    item.OnButtonBoosterTyped();
    EXPECT_FALSE(model.IsChecked(BoosterTypeCV::Turnover));
    // Unpicking keeps the bought item: picking is only a mark, and the count is not spent by it.
    EXPECT_EQ(model.GetCount(BoosterTypeCV::Turnover), 1);
}

TEST_F(BoosterButtons, TheModeUndoWaitsForSomethingToUndo) {
    BoosterModelCV::Instance().ChangeCount(BoosterTypeCV::Undo, 2, false);
    BoosterItemCorvane& undo = Item(BoosterTypeCV::Undo);
    undo.OnButtonBoosterTyped();
    // The refusal is seen in the captured log as well as in the untouched count.
    EXPECT_TRUE(log.Contains("can't undo"));
    EXPECT_EQ(BoosterModelCV::Instance().GetCount(BoosterTypeCV::Undo), 2);
    MakeAPair();
    undo.OnButtonBoosterTyped();
    EXPECT_EQ(BoosterModelCV::Instance().GetCount(BoosterTypeCV::Undo), 1);
}

}  // namespace
