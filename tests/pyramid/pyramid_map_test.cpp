// The pyramid level map end to end in the headless world: a won level's next step (the avatar walks onto
// the level the win opened, once, and its start panel follows), a lost level's retry, the map's chests
// counting down and opening (two that became ready at one entry both paid), and the pyramid level-end
// panels' records and payouts; then the map's own rules (slice recycling, the bounded centring, the
// timed-task check, the buttons and the stars).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/results/panel_quit_level.h"
#include "pyramid/game_manager.h"
#include "pyramid/map/level_box.h"
#include "pyramid/map/level_button.h"
#include "pyramid/map/map_links.h"
#include "pyramid/map/map_prefab.h"
#include "pyramid/map/map_slice.h"
#include "pyramid/map/ui_map.h"
#include "pyramid/panels/panel_fail.h"
#include "pyramid/panels/panel_pass.h"
#include "rewards/boxes/panel_box_bonus.h"
#include "rewards/lives/lives_model.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"
#include "tools/pyramidgen/solver.h"

namespace {

using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;
using testing_support::ShippedLine;

// The map's button that shows `level` now, if one does.
LevelButton* ButtonOf(int level) {
    UIMap* map = UIMap::Instance();
    if (!map) return nullptr;
    for (auto& slice : map->mapSlice)
        if (MapSlice* s = slice.Get())
            for (auto& b : s->levelButton)
                if (LevelButton* button = b.Get(); button && button->levelIndex == level) return button;
    return nullptr;
}

LevelBox* Chest(int index) {
    for (auto& box : UIMap::Instance()->levelBox)
        if (LevelBox* b = box.Get(); b && b->index == index) return b;
    return nullptr;
}

// What a skeleton plays on its track 0 now ("" for nothing).
std::string Playing(const engine::Handle<engine::SkeletonGraphic>& figure) {
    const engine::SkeletonGraphic* f = figure.Get();
    const engine::TrackEntryPtr entry = f ? f->animation().GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "";
}

float Distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

class PyramidMap : public testing_support::PyramidFlowTest {
  protected:
    // Into the pyramid level map the way a pyramid level's end returns there, with `open` levels open.
    void EnterMap(int open, bool firstVisit = false) {
        if (!world.started()) {
            ASSERT_TRUE(world.EnterLevelScene());
        }
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        // Unless it is the map's first showing, no welcome over it.
        if (!firstVisit) engine::PlayerPrefs::SetInt("PalyGameTimes", 1);
        SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
        SceneManager* switcher = SceneManager::instance();
        switcher->LoadScene1(switcher->nowScene, SceneType::Level, false);
        world.Advance(0.3);
        ASSERT_NE(world.Find("PyramidMap"), nullptr);
    }
    // The map's welcome was seen on an earlier visit, so nothing waits for it.
    void SeenTheMapBefore() { engine::PlayerPrefs::SetInt("PalyGameTimes", 1); }
};

TEST_F(PyramidMap, AfterAWinTheAvatarWalksOntoTheLevelTheWinOpenedOnceAndItsStartPanelFollows) {
    ASSERT_TRUE(pyramid.Enter(1, pyramidgen::DealSeed(1)));
    SeenTheMapBefore();
    ASSERT_TRUE(pyramid.PlayLine(ShippedLine(1)));
    ASSERT_TRUE(pyramid.WaitForUIPanel("PanelPass"));
    world.Advance(1);
    GameManager& game = pyramid.controller();
    EXPECT_EQ(DataManager::GetStageScore(1), game.currentScore);
    EXPECT_EQ(DataManager::GetStageStars(1), game.currentStarCount);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageLock2"), 1);
    EXPECT_TRUE(UIMap::isUnlockLevel);

    ASSERT_TRUE(world.TapObject("ButtonNext"));
    for (int i = 0; i < 120 && world.Find("PyramidMap") == nullptr; ++i)
        world.Step();
    ASSERT_NE(world.Find("PyramidMap"), nullptr);
    // The walk starts on level 1.
    ASSERT_NE(ButtonOf(1), nullptr);
    EXPECT_LT(Distance(world.Find("Avatar")->transform().position(), ButtonOf(1)->transform().position()),
              0.05f);
    world.Advance(0.2);
    EXPECT_EQ(world.Find("PyramidPlay"), nullptr);
    EXPECT_FALSE(UIMap::isNext);
    EXPECT_FALSE(UIMap::isUnlockLevel);
    // The walk starts on level 1 and ends on level 2; the level is drawn closed until the avatar arrives.
    LevelButton* two = ButtonOf(2);
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->isOpen());
    engine::GameObject* avatar = world.Find("Avatar");
    ASSERT_NE(avatar, nullptr);
    world.Advance(2);
    EXPECT_LT(Distance(avatar->transform().position(), two->transform().position()), 0.05f);
    EXPECT_TRUE(two->isOpen());
    EXPECT_TRUE(world.Find("AvatarLight") != nullptr);
    // Opened once: the count is the won level's next one, not one more.
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 2);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 2);
    EXPECT_TRUE(pyramid.PanelOpen("UIPlayGoal"));
    EXPECT_EQ(SceneMngr::currrentGame, CurrentGame::SolitairePyramid);
    // Its play button starts level 2 on the pyramid play screen.
    ASSERT_TRUE(world.TapObject("PlayButton"));
    for (int i = 0; i < 60 && !game.started(); ++i)
        world.Advance(0.1);
    EXPECT_TRUE(game.started());
    EXPECT_EQ(SceneManager::instance()->nowScene, SceneType::Play);
    EXPECT_EQ(world.Find("PyramidMap"), nullptr);
    EXPECT_FALSE(game.board().tableCardList().empty());
}

TEST_F(PyramidMap, AfterALossRetryReopensTheStartPanelOfTheSameLevelAndLeavingGoesToTheMap) {
    ASSERT_TRUE(pyramid.Enter(3, 9));
    SeenTheMapBefore();
    const int lives = LivesModel::Instance().CurrentLives();
    engine::PlayerPrefs::SetInt("UFO", 1);
    auto leave = [&] {
        PanelManager::instance()->EnterPanel(PanelType::QuitLevel);
        world.Step();
        dynamic_cast<PanelQuitLevel*>(PanelManager::instance()->GetPanel(PanelType::QuitLevel))->OK();
        world.Advance(1);
    };
    leave();
    ASSERT_TRUE(pyramid.PanelOpen("PanelFail"));
    world.Advance(2);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() /
                                       ("pyramid_lost_panel_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 20000u);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UFO"), 0);
    EXPECT_EQ(world.Find("/Canvas/PanelManager/PanelFail/Panel/Row/HeartCount")
                  ->GetComponent<engine::Text>()
                  ->text(),
              std::to_string(lives - 1));
    ASSERT_TRUE(world.TapObject("ButtonRetry"));
    world.Advance(1.5);
    ASSERT_NE(world.Find("PyramidMap"), nullptr);
    EXPECT_TRUE(pyramid.PanelOpen("UIPlayGoal"));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 3);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 3);
    LevelButton* three = ButtonOf(3);
    ASSERT_NE(three, nullptr);
    EXPECT_LT(Distance(world.Find("Avatar")->transform().position(), three->transform().position()), 0.05f);
    EXPECT_FALSE(UIMap::isRetry);
}

TEST_F(PyramidMap, ThePauseButtonOffersToLeaveAndRetryingCostsALife) {
    ASSERT_TRUE(pyramid.Enter(3, 9));
    SeenTheMapBefore();
    const int lives = LivesModel::Instance().CurrentLives();
    ASSERT_TRUE(world.TapObject("ButtonPause"));
    world.Advance(0.5);
    ASSERT_TRUE(pyramid.PanelOpen("PanelRetry"));
    EXPECT_EQ(world.Find("ScoreText")->GetComponent<engine::Text>()->text(),
              PanelRetry::ScoreText(pyramid.controller().currentScore));
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/PanelRetry/Panel/ButtonRetry"));
    world.Advance(2);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
    EXPECT_NE(world.Find("PyramidMap"), nullptr);
    EXPECT_TRUE(pyramid.PanelOpen("UIPlayGoal"));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 3);
}

TEST_F(PyramidMap, AThreeStarWinOfAHardLevelPaysThePiggyOnceEver) {
    ASSERT_TRUE(world.EnterLevelScene());
    const int hard = DataManager::hardLevel[0];
    DataManager::SetShowPiggyBank(true);
    DataManager::SetPiggyBankGoldCount(0);
    LevelDataManager::Instance().SetOpenLevelsCount(hard + 5);
    LevelDataManager::Instance().SetCurrentLevel(hard);
    GameManager& game = *GameManager::instance();
    for (int round = 0; round < 2; ++round) {
        game.currentStarCount = 3;
        game.currentScore = 4000;
        PanelManager::instance()->EnterPanel(PanelType::PanelPass);
        world.Advance(6);
        EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 20 + 40 + 60) << round;
        if (round == 0) {
            const std::filesystem::path shot = std::filesystem::temp_directory_path() /
                                               ("pyramid_won_panel_" + std::to_string(::getpid()) + ".png");
            ASSERT_TRUE(world.Screenshot(shot));
            EXPECT_GT(std::filesystem::file_size(shot), 20000u);
        }
        EXPECT_EQ(DataManager::GetStageStars(hard), 3);
        EXPECT_EQ(DataManager::GetStageScore(hard), 4000);
        // An old level won again opens nothing.
        EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), hard + 5);
        EXPECT_FALSE(UIMap::isUnlockLevel);
        PanelManager::instance()->ExitPanel();
        world.Advance(1);
    }
}

TEST_F(PyramidMap, TheCurrentChestCountsDownAndOpensOnceItsTimeIsUp) {
    EnterMap(6);
    LevelBox* first = Chest(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsCurrent());
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), 0);
    EXPECT_TRUE(DataManager::GetLevelBoxInit(0));
    EXPECT_FALSE(Chest(1)->IsCurrent());
    // The chest's box opens at the entry; closed, the chest counts down on the map.
    ASSERT_TRUE(pyramid.PanelOpen("BoxBonus"));
    ASSERT_TRUE(world.TapObject("ButtonClose"));
    world.Advance(1.2);
    EXPECT_FALSE(pyramid.PanelOpen("BoxBonus"));
    engine::Text* time = first->timeText.Get();
    EXPECT_EQ(time->text().substr(0, 2), "59");
    world.clock().Advance(30 * 60);
    world.Advance(1.2);
    EXPECT_EQ(time->text().substr(0, 2), "29");
    world.clock().Advance(31 * 60);
    world.Advance(1.2);
    EXPECT_EQ(time->text(), "Open!");
    EXPECT_EQ(Playing(first->ani), "close");
    EXPECT_FALSE(first->ani1.Get()->gameObject().activeSelf());

    // Its time is up: a tap opens the box for free and the claim pays.
    ASSERT_TRUE(world.TapObject("LevelBox0"));
    world.Advance(0.6);
    ASSERT_TRUE(pyramid.PanelOpen("BoxBonus"));
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(world.TapObject("ButtonGold"));
    world.Advance(2.5);
    auto* box = dynamic_cast<PanelBoxBonus*>(PanelManager::instance()->GetPanel(PanelType::BoxBonus));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->stage(), PanelBoxBonus::Stage::Claimable);
    const int reward = box->bonus()[0];
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    // Opened under the box's panel, the chest on the map keeps its burst for when the panel is gone.
    EXPECT_TRUE(first->OpeningPending());
    EXPECT_EQ(Playing(first->ani), "close");
    ASSERT_TRUE(world.TapObject("ButtonClaim"));
    world.Advance(0.4);
    EXPECT_FALSE(pyramid.PanelOpen("BoxBonus"));
    EXPECT_EQ(Playing(first->ani), "oppen3");
    EXPECT_EQ(Playing(first->ani1), "oppen1");
    EXPECT_TRUE(first->ani1.Get()->gameObject().activeInHierarchy());
    world.Advance(0.8);
    EXPECT_EQ(Playing(first->ani), "oppen4");
    EXPECT_TRUE(first->ani.Get()->animation().GetCurrent(0)->loop());
    EXPECT_EQ(Playing(first->ani1), "oppen2");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() /
                                       ("pyramid_chest_open_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    world.Advance(7);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + reward);
    EXPECT_TRUE(DataManager::GetLevelBoxCollected(0));
    EXPECT_TRUE(first->LooksOpen());
    EXPECT_EQ(Playing(first->ani), "oppen4");
    EXPECT_FALSE(time->gameObject().activeInHierarchy());
    EXPECT_FALSE(Chest(1)->IsCurrent());
}

TEST_F(PyramidMap, TwoChestsReadyAtOneEntryAreBothPaidOneAfterTheOther) {
    EnterMap(13);
    DataManager::ChangeGoldCount(5000);
    LevelBox* first = Chest(0);
    LevelBox* second = Chest(1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsCurrent());
    // The second waits its turn: not set up, so it is never lost.
    EXPECT_FALSE(DataManager::GetLevelBoxInit(1));
    EXPECT_FALSE(second->LooksOpen());
    auto* box = dynamic_cast<PanelBoxBonus*>(PanelManager::instance()->GetPanel(PanelType::BoxBonus));
    ASSERT_NE(box, nullptr);
    int paid = 0;
    for (int chest : {0, 1}) {
        ASSERT_TRUE(pyramid.PanelOpen("BoxBonus")) << chest;
        EXPECT_EQ(DataManager::GetLevelBoxIndex(), chest);
        const int coins = DataManager::GetGoldCount();
        ASSERT_TRUE(world.TapObject("ButtonGold")) << chest;  // opened now, for coins
        world.Advance(2.5);
        const int price = coins - DataManager::GetGoldCount();
        EXPECT_GT(price, 0);
        paid += box->bonus()[0];
        ASSERT_TRUE(world.TapObject("ButtonClaim")) << chest;
        world.Advance(8);
        EXPECT_EQ(DataManager::GetGoldCount(), coins - price + box->bonus()[0]) << chest;
        EXPECT_TRUE(DataManager::GetLevelBoxCollected(chest));
    }
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(first->LooksOpen());
    EXPECT_TRUE(second->LooksOpen());
    EXPECT_FALSE(Chest(2)->IsCurrent());
    EXPECT_FALSE(pyramid.PanelOpen("BoxBonus"));
}

TEST_F(PyramidMap, OnTheFirstVisitTheWelcomeComesFirstAndTheEntryPopupFollowsItsOK) {
    // A chest is ready and a won level asked for the next one: both wait for the welcome.
    ASSERT_TRUE(world.EnterLevelScene());
    UIMap::isNext = true;
    LevelDataManager::Instance().SetCurrentLevel(6);
    EnterMap(6, true);
    engine::GameObject* welcome = world.Find("/Canvas/PyramidMap/Welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->activeInHierarchy());
    world.Advance(1.5);
    EXPECT_FALSE(pyramid.PanelOpen("BoxBonus"));
    EXPECT_FALSE(pyramid.PanelOpen("UIPlayGoal"));
    EXPECT_FALSE(DataManager::GetLevelBoxInit(0));
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_welcome_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));

    ASSERT_TRUE(world.TapObject("/Canvas/PyramidMap/Welcome/Card/ButtonOK"));
    world.Advance(0.6);
    EXPECT_FALSE(welcome->activeInHierarchy());
    // The chest's box is the entry's one popup; it takes the automatic next level's place.
    EXPECT_TRUE(pyramid.PanelOpen("BoxBonus"));
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), 0);
    EXPECT_FALSE(UIMap::isNext);
    world.Advance(1.5);
    EXPECT_FALSE(pyramid.PanelOpen("UIPlayGoal"));

    // The next visit shows no welcome, and a closed box leaves the map's buttons tappable.
    ASSERT_TRUE(world.TapObject("ButtonClose"));
    world.Advance(1);
    EnterMap(6, true);
    EXPECT_FALSE(welcome->activeInHierarchy());
}

TEST_F(PyramidMap, OnTheFirstVisitWithNoPopupTheNextLevelWaitsForTheWelcome) {
    ASSERT_TRUE(world.EnterLevelScene());
    UIMap::isNext = true;
    LevelDataManager::Instance().SetCurrentLevel(2);
    EnterMap(2, true);
    world.Advance(2);
    EXPECT_FALSE(pyramid.PanelOpen("UIPlayGoal"));
    ASSERT_TRUE(world.TapObject("/Canvas/PyramidMap/Welcome/Card/ButtonOK"));
    world.Advance(1.5);
    EXPECT_TRUE(pyramid.PanelOpen("UIPlayGoal"));
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 2);
}

TEST_F(PyramidMap, TheMapWithItsButtonsAndAChestLooksFinished) {
    ASSERT_TRUE(world.EnterLevelScene());
    for (int level = 1; level <= 5; ++level)
        DataManager::SetStageStars(level, 1 + level % 3);
    EnterMap(6);
    EXPECT_EQ(world.Find("/Canvas/PyramidMap/Welcome"), nullptr);
    // The map stands alone: the match mode's level screen and its scenery are gone while it shows.
    EXPECT_EQ(world.Find("objLevel"), nullptr);
    ASSERT_TRUE(world.TapObject("ButtonClose"));  // the chest's box, closed for now
    world.Advance(2);
    EXPECT_EQ(world.Find("objLevel"), nullptr);
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_map_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 20000u);
}

}  // namespace
