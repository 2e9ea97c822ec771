// The level box information and the box reward panel in the running game: the progress toward the box's
// level and its line in the player's language, the play button to the level start panel; the reward paid
// coins first, then the items popping up in a centred row, the first animal making the farm's icon pulse.
#include <gtest/gtest.h>

#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/level_start/panel_level.h"
#include "rewards/boxes/panel_box_bonus_panel.h"
#include "rewards/boxes/panel_box_info.h"
#include "tests/rewards/boxes/box_flow_world.h"

namespace {

// Ends in a slash because the tests append the child's name directly.
constexpr const char* kInfo = "/Canvas/PanelManager/BoxInfo/Panel/";

class BoxPanelsFlow : public box_flow::BoxFlow {};

// With 25 levels open, 24 are beaten, so the text reads 24/30 and the bar fills to 24 / 30 = 0.8.
// The same panel is then opened in two more languages to see both its line and its font follow the
// setting.
TEST_F(BoxPanelsFlow, TheInfoPanelShowsTheWayToTheBoxsLevelInThePlayersLanguage) {
    Start(25);
    ASSERT_TRUE(PanelBoxInfo::Open(30));
    world.Advance(0.5);
    EXPECT_EQ(Top(), "BoxInfo");
    EXPECT_EQ(TextOf(std::string(kInfo) + "SliderText"), "24/30");
    EXPECT_FLOAT_EQ(
        world.Find(std::string(kInfo) + "Slider/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.8f);
    EXPECT_EQ(TextOf(std::string(kInfo) + "DesText"), "Beat the level 30 to open box!");
    Picture("box_info");

    CloseAll();
    engine::PlayerPrefs::SetString("Language", "Indian");
    ASSERT_TRUE(PanelBoxInfo::Open(30));
    world.Advance(0.5);
    auto* line = world.Find(std::string(kInfo) + "DesText")->GetComponent<engine::Text>();
    EXPECT_EQ(line->text(), PanelBoxInfo::Line(9, 30));
    // A copy, since the font is compared after the language has changed. The pointer to the text
    // itself is used again after the panel closes and reopens, so this relies on the panel's
    // objects being kept and refilled.
    const std::string hindiFont = line->font();
    CloseAll();
    engine::PlayerPrefs::SetString("Language", "German");
    ASSERT_TRUE(PanelBoxInfo::Open(30));
    world.Advance(0.5);
    EXPECT_EQ(line->text(), "Schließe die Ebene 30, um die Box zu öffnen!");
    EXPECT_NE(line->font(), hindiFont);  // the common font again
}

// The box belongs to level 30, but its play button leads to level 25, the one the player has
// reached.
TEST_F(BoxPanelsFlow, PlayLeadsToTheLevelStartPanelForTheLevelOpenAtEntry) {
    Start(25);
    PanelLevel::isHard = false;
    ASSERT_TRUE(PanelBoxInfo::Open(30));
    world.Advance(0.5);
    ASSERT_TRUE(world.TapObject(std::string(kInfo) + "ButtonPlay"));
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("UIPlayGoal"));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 25);
    // The binary search needs the list of hard levels in ascending order.
    const auto& hard = DataManager::hardLevel;
    EXPECT_EQ(PanelLevel::isHard, std::binary_search(hard.begin(), hard.end(), 25));
}

TEST_F(BoxPanelsFlow, TheRewardPanelPaysCoinsThenItsAnimalAndClosesByItself) {
    Start();
    // The feed list is static and outlives a panel, so it is emptied to make the later comparison
    // see this reward alone.
    FeedController::bonus.clear();
    engine::PlayerPrefs::SetInt(PanelBoxBonusPanel::kFeedTipKey, 0);
    const int coins = DataManager::GetGoldCount();
    PanelManager::instance()->EnterPanel(PanelType::BoxBonusPanel);
    world.Advance(1.25);  // ten tokens of 3: the first lands 1.2 s in
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 3);
    Picture("box_reward_panel");
    // By now 3.25 s have passed and all ten tokens have landed, 10 * 3 = 30 coins; the animal
    // follows them.
    world.Advance(2);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 30);
    EXPECT_EQ(FeedController::bonus, std::vector<int>{1});
    EXPECT_TRUE(Shown("BonusGo3"));
    EXPECT_EQ(TextOf("/Canvas/PanelManager/BoxBonusPanel/Panel/Items/BonusGo3/Count"), "x1");
    Back();  // it pays by itself: the key waits for it
    EXPECT_EQ(Top(), "BoxBonusPanel");
    world.Advance(1.6);
    EXPECT_NE(Top(), "BoxBonusPanel");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PanelBoxBonusPanel::kFeedTipKey), 1);
}

TEST_F(BoxPanelsFlow, TheStarBonusInformationDropsItsBoxIn) {
    Start();
    PanelManager::instance()->EnterPanel(PanelType::StarBonusInfo);
    world.Advance(0.2);
    engine::GameObject* box = world.Find("/Canvas/PanelManager/StarBonusInfo/Panel/Box");
    ASSERT_NE(box, nullptr);
    // The box is still at scale 0 after 0.2 s, so it comes in after the panel has opened. The
    // later check asks only for more than half size, which leaves the exact course of the
    // animation open.
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 0);
    world.Advance(0.5);
    EXPECT_GT(box->transform().localScale().x, 0.5f);
    ASSERT_TRUE(Tap("StarBonusInfo/Panel/ButtonClose"));
    world.Advance(0.7);
    EXPECT_NE(Top(), "StarBonusInfo");
}

TEST_F(BoxPanelsFlow, AllFourItemsLineUpAndTheirToolsArriveBeforeTheRowMoves) {
    Start();
    FeedController::bonus.clear();
    // In order: coins, jokers, hammers, five-card tools, and the animal's number. The 0 skips the
    // coin phase, so the items need no waiting time.
    PanelBoxBonusPanel::bonus = {0, 1, 2, 3, 2};
    // Four items stand 160 apart, from -260 to 220.
    EXPECT_EQ(PanelBoxBonusPanel::RowOf(4), (std::vector<float>{-260, -100, 60, 220}));
    // Read before the panel opens, because the tools are paid within its first 0.1 s.
    const int joker = DataManager::GetToolCount(0), hammer = DataManager::GetToolCount(1),
              five = DataManager::GetToolCount(2);
    PanelManager::instance()->EnterPanel(PanelType::BoxBonusPanel);
    world.Advance(0.1);  // no coins: the items come at once
    EXPECT_EQ(DataManager::GetToolCount(0), joker + 1);
    EXPECT_EQ(DataManager::GetToolCount(1), hammer + 2);
    EXPECT_EQ(DataManager::GetToolCount(2), five + 3);
    world.Advance(0.6);
    ASSERT_EQ(Top(), "BoxBonusPanel");
    engine::GameObject* third = world.Find("/Canvas/PanelManager/BoxBonusPanel/Panel/Items/BonusGo2");
    ASSERT_NE(third, nullptr);
    // Names count from 0, so BonusGo2 is the third item and takes the third place of the row, 60.
    EXPECT_FLOAT_EQ(third->transform().localPosition().x, 60);
    Picture("box_reward_panel_items");
    EXPECT_TRUE(Shown("BonusGo3"));
    // The 2 arrives as one entry of value 2, not as two entries.
    EXPECT_EQ(FeedController::bonus, std::vector<int>{2});
    // Without coins the panel has closed itself 1.9 s after opening; in the coin test it is still
    // open after 3.25 s.
    world.Advance(1.2);
    EXPECT_NE(Top(), "BoxBonusPanel");
}

}  // namespace
