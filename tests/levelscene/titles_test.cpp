// The title overlay's play through the menu's gate, and the decorations' rules.
#include <gtest/gtest.h>

#include "engine/core/random.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/time/device_clock.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "levelscene/decorations/decorations.h"
#include "levelscene/level_start/panel_level.h"
#include "levelscene/menu/menu.h"
#include "levelscene/prefabs/level_panels.h"
#include "levelscene/prefabs/title_prefab.h"
#include "levelscene/titles/start_game_panel.h"
#include "rewards/lives/lives_model.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

// Plays a title overlay inside a small panel world to see which plays are counted, then checks two
// decoration rules and the reuse of falling title cards. The fixture puts a Menu and a
// StartGamePanel on one canvas, boots them, and lets the tests press ButtonPlay and read the task
// count after some world time. The card test builds its own world with a mask for the cards to
// fall in, and follows single cards by address between that mask and the overlay's pool.
class TitleOverlay : public ::testing::Test {
  protected:
    TitleOverlay() {
        // Installed before Boot, so whatever reads the device clock from then on gets a fixed
        // noon. The clock is a member, so the destructor has to take it out again before the
        // members go.
        engine::DeviceClock::Install(&clock);
        RegisterLevelScenePanels();
        world.canvas->CreateChild("Menu")->AddComponent<Menu>();
        engine::GameObject* overlay = world.canvas->CreateChild("StartGamePanel");
        title = overlay->AddComponent<StartGamePanel>();
        title->panel = overlay->CreateChild("Panel");
        world.Boot();
        // Makes plays the thing that is counted, which is what lets the tests read GetTaskCount as
        // a number of plays.
        DataManager::SetTaskType(TaskType::PlayCount);
    }
    ~TitleOverlay() override { engine::DeviceClock::Install(nullptr); }

    engine::TestDeviceClock clock{engine::DateTime{2026, 12, 27, 12, 0, 0}};
    panels_test::PanelTestWorld world;
    StartGamePanel* title = nullptr;
};

}  // namespace

TEST_F(TitleOverlay, APlayTheGateRefusesIsNotCounted) {
    // No lives left is what makes the gate refuse. The overlay still goes away after the press,
    // but the count stays at 0.
    LivesModel::Instance().SetCurrentLives(0);
    title->ButtonPlay();
    world.Run(0.5f);
    EXPECT_FALSE(title->gameObject().activeSelf());
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
}

TEST_F(TitleOverlay, APlayThatOpensTheLevelStartPanelIsCountedOnce) {
    LevelDataManagerCV::Instance().SetOpenLevelsCount(6);
    title->ButtonPlay();
    world.Run(0.5f);
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
    // The cast relies on UIPlayGoal being registered with a PanelLevel. A null here means the play
    // never reached the level start panel.
    auto* panel = static_cast<PanelLevel*>(world.panels().GetPanel(PanelType::UIPlayGoal));
    ASSERT_NE(panel, nullptr);
    world.Run(0.5f);
    // Starting the level from the panel belongs to the play already counted at ButtonPlay, so the
    // count must stay at 1 and not become 2.
    panel->Play();
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
}

// 900 by 1800 is 0.5 wide for its height, under 9/16 = 0.5625, so the height grows by 0.5625 /
// 0.5: 573 becomes 644.6. At exactly 9/16 (720 by 1280) and on wider screens the height is
// returned as given.
TEST(Decorations, TheTableFrameStretchesOnlyOnScreensNarrowerThanNineBySixteen) {
    EXPECT_NEAR(TableFrame::HeightFor(900, 1800, 573), 644.6f, 0.1f);
    EXPECT_FLOAT_EQ(TableFrame::HeightFor(720, 1280, 500), 500);
    EXPECT_FLOAT_EQ(TableFrame::HeightFor(1280, 720, 500), 500);
}

// The back shows strictly between 90 and 270 degrees. Both edge-on angles count as front, and a
// negative angle is treated as its full-turn equal: -180 acts as 180.
TEST(Decorations, ACardShowsItsBackOnlyWhileTurnedAway) {
    const std::pair<float, bool> cases[] = {{0, false},  {90, false},  {91, true},   {180, true},
                                            {269, true}, {270, false}, {360, false}, {-180, true}};
    for (const auto& [angle, back] : cases)
        EXPECT_EQ(CardSide::ShowsBack(angle), back) << angle;
}

TEST(TitleCards, RowsOfTitleCardsFallAndARecycledCardIsReusedBeforeANewOneIsMade) {
    panels_test::PanelTestWorld world;
    // The rows' heights and speeds are drawn at random: a fixed draw in which the lowest row has landed
    // by 1.6 s.
    engine::Random::Global().Seed(1);
    RegisterTitleCard();
    engine::GameObject* overlay = world.canvas->CreateChild("StartGamePanel");
    auto* title = overlay->AddComponent<StartGamePanel>();
    title->panel = overlay->CreateChild("Panel");
    engine::GameObject* mask = engine::CreateUiObject(*overlay, "Mask");
    // Set before Boot, because the first cards are dealt into the mask while the world boots.
    title->transformMask = mask;
    world.Boot();
    // Four rows of three at once.
    EXPECT_EQ(mask->childCount(), 12u);
    engine::GameObject* card = mask->child(0);
    ASSERT_NE(card->GetComponent<CardSide>(), nullptr);
    // The first twelve cards are remembered by address, so that later children can be told apart
    // as new copies or old ones.
    std::vector<engine::GameObject*> first;
    for (std::size_t i = 0; i < mask->childCount(); ++i)
        first.push_back(mask->child(i));
    world.Run(1.6f);  // a fifth row has started falling; the lowest cards have landed
    int fresh = 0;
    for (std::size_t i = 0; i < mask->childCount(); ++i)
        fresh += std::find(first.begin(), first.end(), mask->child(i)) == first.end() ? 1 : 0;
    // One row is three cards. All three are new copies, and 12 + 3 = 15 children shows that none
    // of the first twelve was removed.
    EXPECT_EQ(fresh, 3);
    // A landed card is not destroyed: it waits hidden in the pool.
    EXPECT_EQ(mask->childCount(), 15u);
    ASSERT_FALSE(title->cardPool.empty());
    for (const auto& pooled : title->cardPool)
        EXPECT_FALSE(pooled->activeSelf());

    // A card still falling, handed back: hidden and in the pool once, however often it is handed back.
    engine::GameObject* falling = nullptr;
    // Landed cards are hidden, so the first active child is one still on its way down.
    for (std::size_t i = 0; i < mask->childCount() && !falling; ++i)
        if (mask->child(i)->activeSelf()) falling = mask->child(i);
    ASSERT_NE(falling, nullptr);
    // Counts by address how often this one card is in the pool; a card held twice could be dealt
    // to two places at once.
    const auto timesPooled = [&] {
        return std::count_if(title->cardPool.begin(), title->cardPool.end(),
                             [&](const auto& h) { return h.Get() == falling; });
    };
    title->RecycleCard(*falling);
    world.Run(0.3f);
    EXPECT_FALSE(falling->activeSelf());
    EXPECT_EQ(timesPooled(), 1);
    title->RecycleCard(*falling);
    world.Run(0.3f);
    EXPECT_EQ(timesPooled(), 1);

    // The pool is dealt before a new copy is made.
    const std::size_t objects = mask->childCount();
    bool dealt = false;
    // Ends only because each GetCard takes a card out of the pool. The card handed back above must
    // be among those dealt, shown again, and the mask must gain no child until the pool is empty.
    while (!title->cardPool.empty()) {
        engine::GameObject* got = title->GetCard();
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(got->activeSelf());
        dealt = dealt || got == falling;
    }
    EXPECT_TRUE(dealt);
    EXPECT_EQ(mask->childCount(), objects);
    engine::GameObject* made = title->GetCard();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(mask->childCount(), objects + 1);
}
