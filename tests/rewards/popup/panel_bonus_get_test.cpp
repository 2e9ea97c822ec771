/*
 * Opens the reward popup with chosen rewards and checks what it grants, what it shows and when it
 * leaves. A reward is a vector of ten amounts: coins, lives, seven tools and undo. The request
 * goes through static fields that are filled before the panel opens, and the grant happens at the
 * opening. A popup with coins alone closes by itself, while others wait to be closed.
 */
#include "rewards/popup/panel_bonus_get.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/time/device_clock.h"
#include "rewards/lives/lives_model.h"
#include "rewards/popup/reward_popup_prefab.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

using Vector = PanelBonusGet::RewardVector;

class RewardPopup : public ::testing::Test {
  protected:
    // The clock is installed first and the prefab is registered before Boot, so both are in place
    // when the world starts.
    RewardPopup() {
        engine::DeviceClock::Install(&clock);
        RegisterRewardPopupPrefab();
        world.Boot();
    }
    // The clock is a member, so it is uninstalled here, before it is destroyed.
    ~RewardPopup() override { engine::DeviceClock::Install(nullptr); }

    // The kind and the amounts are static fields read during the opening, so they must be set
    // before EnterPanel. The default empty vector suits kinds that build their own amounts.
    PanelBonusGet& Open(PanelBonusGet::BonusType type, Vector normal = {}) {
        PanelBonusGet::bonusType = type;
        PanelBonusGet::normalBonus = normal;
        world.panels().EnterPanel(PanelType::BonusGet);
        world.Step();
        return *static_cast<PanelBonusGet*>(world.panels().GetPanel(PanelType::BonusGet));
    }
    int Stored(const char* key) { return world.store.GetInt(key, 0); }

    engine::TestDeviceClock clock;
    panels_test::PanelTestWorld world;
};

TEST_F(RewardPopup, CoinsAloneSlideInAsOneLineAndLeaveAfterTwoSeconds) {
    world.store.SetInt("Gold", 5);
    PanelBonusGet& popup = Open(PanelBonusGet::BonusType::Normal, {30, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // 5 coins owned plus 30 granted, already stored after the first frame.
    EXPECT_EQ(Stored("Gold"), 35);
    EXPECT_TRUE(popup.singleSlot->activeSelf());
    EXPECT_FALSE(popup.muitSlot->activeSelf());
    EXPECT_EQ(popup.singleGoldText->text(), "30");
    EXPECT_EQ(world.panels().openCount(), 1u);

    world.Run(2.1f);
    EXPECT_EQ(world.panels().openCount(), 0u);
    EXPECT_EQ(Stored("Gold"), 35);  // granted once, at the opening
}

TEST_F(RewardPopup, TheCoinLineNeverClosesAPanelOpenedOverIt) {
    engine::Prefabs::Register("Help", [](engine::Scene&, engine::GameObject* parent) {
        const PanelFrame frame = BuildPanelFrame(*parent, "Help", {300, 300});
        frame.root->AddComponent<PanelBase>();
        frame.root->SetActive(false);
        return frame.root;
    });
    Open(PanelBonusGet::BonusType::Normal, {30, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    world.Run(1);
    world.panels().EnterPanel(PanelType::Help);
    // Three seconds have now passed, more than the coin line's two, but Help is on top. Closing
    // the top panel at this point would remove Help instead of the popup.
    world.Run(2);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"BonusGet", "Help"}));

    // Once it is the top again, the line whose time ran out leaves.
    world.panels().ExitPanel();
    world.Run(0.5f);
    EXPECT_EQ(world.panels().openCount(), 0u);
}

TEST_F(RewardPopup, LifeMarkersShowTheirWordAndGrantNoLife) {
    // One life is taken first so that the count is 4 of 5; at the maximum, a wrongly granted life
    // would go unnoticed.
    LivesModel::Instance().SubtracALife();
    // A negative amount is a marker, not a quantity: the slot shows its word and the life count
    // stays as it was.
    PanelBonusGet& popup = Open(PanelBonusGet::BonusType::Normal, {0, -1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(popup.bonusSlotText[1]->text(), "UnLimitLife");
    EXPECT_TRUE(popup.bonusSlot[1]->activeSelf());
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
    EXPECT_TRUE(popup.muitSlot->activeSelf());
    world.Run(3);
    EXPECT_EQ(world.panels().openCount(), 1u);  // anything but coins stays until closed
}

TEST_F(RewardPopup, ASweetGiftGrantsLivesToTheMaximumAndTwoOfSixTools) {
    LivesModel::Instance().SubtracALife();
    // Starting at 98, a gift of two would give 100, so this tool shows the cap of 99. Lives are
    // capped the same way: 4 + 5 stops at 5.
    world.store.SetInt("Tool0", 98);
    PanelBonusGet& popup = Open(PanelBonusGet::BonusType::SweetGift);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    EXPECT_EQ(Stored("Tool0"), 99);  // tools stop at their maximum
    for (const char* key : {"Tool1", "Tool2", "Tool3", "Tool4", "Tool5"})
        EXPECT_EQ(Stored(key), 2) << key;
    // Tool n is in slot n + 2, so the gift's slots 2 to 7 fill Tool0 to Tool5. Slot 8, for Tool6,
    // has no amount and stays hidden.
    EXPECT_EQ(Stored("Tool6"), 0);
    EXPECT_EQ(popup.bonusSlotText[4]->text(), "x2");
    EXPECT_FALSE(popup.bonusSlot[8]->activeSelf());
}

TEST_F(RewardPopup, OneKindAloneIsShownEnlargedOnTheOneSlotBottom) {
    PanelBonusGet& popup = Open(PanelBonusGet::BonusType::Normal, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    EXPECT_EQ(Stored("UnDo"), 2);
    EXPECT_FLOAT_EQ(popup.bonusSlot[9]->transform().localScale().x, 1.5f);
    EXPECT_TRUE(popup.objBottomOne->activeSelf());
    EXPECT_FALSE(popup.imageBottom->enabled());

    world.panels().ExitPanel();
    // The closing is given a second to finish before the popup is opened again.
    world.Run(1);
    // With two kinds the enlargement and the one-slot bottom must be undone, or the previous
    // opening would show through.
    PanelBonusGet& again = Open(PanelBonusGet::BonusType::Normal, {0, 0, 1, 0, 0, 0, 0, 0, 0, 2});
    EXPECT_FLOAT_EQ(again.bonusSlot[9]->transform().localScale().x, 1.0f);
    EXPECT_FALSE(again.objBottomOne->activeSelf());
    EXPECT_TRUE(again.imageBottom->enabled());
}

TEST(RewardPopupPacks, PackKindsBuildTheirVectors) {
    engine::MemoryStore store;
    engine::PlayerPrefs::Install(&store);
    // The built-in season pack: coins 1500, lives 5, 3 jokers and 3 of one of tools 3 to 5.
    for (int seed = 0; seed < 20; ++seed) {
        // The tool is drawn at random, so several seeds are tried. A sum of 3 with exactly one
        // slot above zero means all three pieces went to the same tool.
        engine::Random::Global().Seed(static_cast<std::uint64_t>(seed));
        const Vector v = PanelBonusGet::BuildVector(PanelBonusGet::BonusType::SeasonGift1);
        EXPECT_EQ(v[0], 1500);
        EXPECT_EQ(v[1], 5);
        EXPECT_EQ(v[2], 3);
        EXPECT_EQ(v[5] + v[6] + v[7], 3);
        EXPECT_EQ((v[5] > 0) + (v[6] > 0) + (v[7] > 0), 1);
    }
    const Vector sweet = PanelBonusGet::BuildVector(PanelBonusGet::BonusType::SweetGift);
    EXPECT_EQ(sweet, (Vector{0, 5, 2, 2, 2, 2, 2, 2, 0, 0}));
    // A kind with no pack behind it gives a vector of zeros, so opening with it would grant
    // nothing.
    EXPECT_EQ(PanelBonusGet::BuildVector(static_cast<PanelBonusGet::BonusType>(11)), Vector{});
    // The bundle index is a static field read by BuildVector, so it is set before the call. Index
    // 6 finds no bundle and also gives zeros.
    PanelBonusGet::bundleIdx = 6;
    EXPECT_EQ(PanelBonusGet::BuildVector(PanelBonusGet::BonusType::NormalGift), Vector{});
    engine::PlayerPrefs::Install(nullptr);
}

}  // namespace
