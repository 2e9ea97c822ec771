// The star chest and the level chests: stars up to twenty, the items of each chest, and a claim that
// grants exactly what the opening panel showed.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/chests/level_chest_model.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/chests/ui_chest_open.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

// Each test gets a fresh fixture, and with it a new world. The claim tests compare the gold count
// directly with the panel's sum, so they rely on starting with no coins.
class Chests : public ::testing::Test {
  protected:
    Chests() {
        // This builder stands in for the panel's full layout: a frame of the same name carrying
        // UIChestOpen, which is what makes the downcast in OpenChest valid.
        engine::Prefabs::Register("UIChestOpen", [](engine::Scene&, engine::GameObject* parent) {
            const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIChestOpen", {600, 800});
            AddUIPanel<UIChestOpen>(frame);
            return frame.root;
        });
        engine::GameObject* end = world.canvas->CreateChild("GemEndPos");
        end->AddComponent<GemEndPos>();
        world.Boot();
    }
    // Opens the panel and the chest, up to the claim button.
    UIChestOpen& OpenChest(ChestType type) {
        // OpenPanel takes only the panel's type, so the kind of chest is passed through this
        // static and must be set first.
        UIChestOpen::chestType = type;
        world.ui().OpenPanel(UIPanelType::UIChestOpen);
        world.Step();
        auto& panel = *static_cast<UIChestOpen*>(world.ui().GetPanel(UIPanelType::UIChestOpen));
        panel.OnButtonOpenTaped();
        world.Run(3);
        return panel;
    }
    // Gems and Coins are added together because a claim pays both into the one gold count;
    // boosters are skipped.
    int CoinsOf(const UIChestOpen& panel) {
        int coins = 0;
        for (const auto& item : panel.shown())
            if (item.kind == GameItem::Gems || item.kind == GameItem::Coins) coins += item.count;
        return coins;
    }
    panels_test::PanelTestWorld world;
};

}  // namespace

// Starts one below the cap: the first call goes from 19 to 20 and raises the signal, the second
// finds 20 and must stay silent, so two calls give one raise.
TEST_F(Chests, StarsStopAtTwentyAndAFullChestRaisesNothingMore) {
    StarChestModel& chest = StarChestModel::Instance();
    int raised = 0;
    auto connection = chest.actionStarChanged.Connect([&] { ++raised; });
    world.store.SetInt(StarChestModel::kStarCountKey, 19);
    chest.AddOneStar();
    chest.AddOneStar();
    EXPECT_EQ(chest.GetStarCount(), 20);
    EXPECT_EQ(raised, 1);
}

// GetItem follows the stored chest index: 8 still has a fixed row, while 10 is the first index
// past the ten rows 0 to 9.
TEST_F(Chests, TheFirstTenStarChestsPayTheirRowsAndLaterOnesRandomCoinsAndABooster) {
    StarChestModel& chest = StarChestModel::Instance();
    world.store.SetInt(StarChestModel::kChestIndexKey, 8);
    EXPECT_EQ(chest.GetItem(0).kind, GameItem::Coins);
    EXPECT_EQ(chest.GetItem(0).count, 10);
    EXPECT_EQ(chest.GetItem(1).kind, GameItem::Boost8);
    EXPECT_EQ(chest.GetItem(2).count, 11);
    world.store.SetInt(StarChestModel::kChestIndexKey, 10);
    // The items are drawn at random here, so one call would prove little; fifty calls check that
    // the draws stay within 9 to 14 coins, both ends included.
    for (int i = 0; i < 50; ++i) {
        const auto coins = chest.GetItem(0), booster = chest.GetItem(1);
        EXPECT_EQ(coins.kind, GameItem::Gems);
        EXPECT_GE(coins.count, 9);
        EXPECT_LE(coins.count, 14);
        // Comparing the kinds as integers relies on Boost1 to Boost6 being consecutive in
        // GameItem.
        EXPECT_GE(static_cast<int>(booster.kind), static_cast<int>(GameItem::Boost1));
        EXPECT_LE(static_cast<int>(booster.kind), static_cast<int>(GameItem::Boost6));
    }
}

// Slots 0 and 2 hold coins and slot 1 a single booster. Chest 43 reads the last row, 42; chest 44
// gives 43 modulo 43, row 0, and so repeats chest 1.
TEST_F(Chests, ALevelChestTakesItsKindsAndCountsFromOneRow) {
    const LevelChestModel& chests = LevelChestModel::Instance();
    struct Case {
        int chest;
        GameItem booster;
        int coins0, coins2;
    };
    // Chest n is row n - 1, modulo 43.
    const Case cases[] = {{1, GameItem::Boost8, 20, 15},
                          {9, GameItem::Boost2, 10, 2},
                          {43, GameItem::Boost2, 18, 10},
                          {44, GameItem::Boost8, 20, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chest);
        EXPECT_EQ(chests.GetItemType(c.chest, 0), GameItem::Gems);
        EXPECT_EQ(chests.GetItemType(c.chest, 1), c.booster);
        EXPECT_EQ(chests.GetItemCount(c.chest, 0), c.coins0);
        EXPECT_EQ(chests.GetItemCount(c.chest, 1), 1);
        EXPECT_EQ(chests.GetItemCount(c.chest, 2), c.coins2);
    }
}

TEST_F(Chests, TheLevelChestPaysWhatThePanelShowedAtTheClaimAndTheCoinFlightIsOnlyAShow) {
    // Level 14 leads to chest 1, whose row gives 20 and 15 coins, the 35 expected below, and a
    // Boost8 that arrives as one Undo.
    LevelDataManager::Instance().SetCurrentLevel(14);
    UIChestOpen& panel = OpenChest(ChestType::LevelChest);
    EXPECT_TRUE(LevelChestModel::Instance().isOpening);
    panel.OnButtonClaimTaped();
    // Checked before the world steps again: the coins must be in the count when the claim call
    // returns, not when the flight lands.
    EXPECT_EQ(DataManager::GetGoldCount(), CoinsOf(panel));
    EXPECT_EQ(CoinsOf(panel), 35);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo), 1);
    EXPECT_TRUE(LevelChestModel::Instance().IsOpened(1));
    EXPECT_FALSE(LevelChestModel::Instance().isOpening);

    // The flight is cut short at once (its marker hidden, as a scene switch does): nothing changes.
    world.Step();
    GemEndPos::Instance()->gameObject().SetActive(false);
    world.Run(3);
    EXPECT_EQ(DataManager::GetGoldCount(), 35);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo), 1);
}

TEST_F(Chests, ARandomStarChestGrantsTheDrawsItShowed) {
    // Index 12 lies past the fixed rows, so a claim that drew again could grant something other
    // than what was shown. The expected values are therefore taken from the panel's own items.
    world.store.SetInt(StarChestModel::kChestIndexKey, 12);
    world.store.SetInt(StarChestModel::kStarCountKey, 20);
    UIChestOpen& panel = OpenChest(ChestType::StarChest);
    // GameItem's boosters sit 4 above the matching BoosterType values, so both enums must keep the
    // same order for this conversion to hold.
    const BoosterType booster = static_cast<BoosterType>(static_cast<int>(panel.shown()[1].kind) - 4);
    const int before = BoosterModel::Instance().GetCount(booster);
    panel.OnButtonClaimTaped();
    EXPECT_EQ(DataManager::GetGoldCount(), CoinsOf(panel));
    EXPECT_EQ(BoosterModel::Instance().GetCount(booster), before + 1);
    // The claim itself spends the full chest, 20 stars to 0, and moves the index from 12 to 13.
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
    EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 13);
    EXPECT_FALSE(StarChestModel::Instance().isOpening);
}

TEST_F(Chests, AChestPanelClosedBeforeItsClaimIsNoLongerOpening) {
    world.store.SetInt(StarChestModel::kStarCountKey, 20);
    UIChestOpen& panel = OpenChest(ChestType::StarChest);
    ASSERT_TRUE(StarChestModel::Instance().isOpening);
    // Leaving without a claim must clear the opening flag but spend nothing. The later checks ask
    // the model, since the panel has been closed.
    panel.CloseItself();
    EXPECT_FALSE(StarChestModel::Instance().isOpening);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 20);  // still there to be opened
}
