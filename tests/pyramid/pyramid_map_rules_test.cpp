// The pyramid level map's rules and the pyramid level-end panels' records, in the headless world: slice
// recycling and the content's clamps, the bounded centring, the timed-task check of the entry, the unlock
// walk that never lowers the open count, the farm notice, the level buttons' looks and the stars' flight,
// and the panels' piggy coins, goal slots and score text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "pyramid/map/level_box.h"
#include "pyramid/map/level_button.h"
#include "pyramid/map/map_prefab.h"
#include "pyramid/map/map_slice.h"
#include "pyramid/map/ui_map.h"
#include "pyramid/panels/panel_fail.h"
#include "pyramid/panels/panel_pass.h"
#include "rewards/login/daily_login_model.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

TEST(PyramidMapSlices, EachSliceTakesItsCycleAndTheEndSlicesWrapAroundTheScrollPosition) {
    const std::array<float, 3> h{pyramid::kSliceHeight[0], pyramid::kSliceHeight[1],
                                 pyramid::kSliceHeight[2]};
    const float origin = pyramid::kContentOrigin, cycle = UIMap::totalHieght;
    struct Case {
        float d;  // distance scrolled below the origin
        std::array<int, 3> cycles;
    } cases[] = {
        {0, {0, 0, -1}},                          // a whole number of cycles: the last slice one lower
        {3 * cycle, {3, 3, 2}},                   //
        {3 * cycle + 2000, {3, 3, 3}},            // in the middle of a cycle all three share it
        {3 * cycle + cycle - 100, {4, 3, 3}},     // near its end the first slice wraps above the last
        {3 * cycle + h[0] / 1.5f - 1, {3, 3, 2}}  // near its start the last one wraps below the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIMap::SliceCycles(origin - c.d, origin, h), c.cycles) << c.d;
}

TEST(PyramidMapTask, AMissingTaskOrACountThatIsNoWholeNumberIsNotMet) {
    struct Case {
        const char* xml;
        int count;
        bool met;
    } cases[] = {
        {"<TaskData><Task2><Count>5</Count></Task2></TaskData>", 5, true},
        {"<TaskData><Task2><Count> 5 </Count></Task2></TaskData>", 4, false},
        {"<TaskData><Task1><Count>5</Count></Task1></TaskData>", 9, false},  // no Task2
        {"<TaskData><Task2></Task2></TaskData>", 9, false},                  // no Count
        {"<TaskData><Task2><Count>5a</Count></Task2></TaskData>", 9, false},
        {"<TaskData><Task2><Count></Count></Task2></TaskData>", 9, false},
        {"<TaskData><Task2><Count>99999999999</Count></Task2></TaskData>", 9, false},
        {"not xml <", 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIMap::TaskMet(c.xml, 2, c.count), c.met) << c.xml;
}

TEST(PyramidPanels, ScoreTextStarCoinsAndGoalSlots) {
    EXPECT_EQ(PanelRetry::ScoreText(42), "00042");
    EXPECT_EQ(PanelRetry::ScoreText(99999), "99999");
    EXPECT_EQ(PanelRetry::ScoreText(123456), "123456");
    EXPECT_EQ(
        PanelPass::StarCoins(0, false) + PanelPass::StarCoins(1, false) + PanelPass::StarCoins(2, false), 70);
    EXPECT_EQ(PanelPass::StarCoins(0, true) + PanelPass::StarCoins(1, true) + PanelPass::StarCoins(2, true),
              120);
    EXPECT_EQ(PanelPass::StarCoins(3, true), 0);
    // As many slots as goals, never more than the panel has (one goes to the combo card).
    EXPECT_EQ(PanelFail::ShownSlots(2, 1, false), 3);
    EXPECT_EQ(PanelFail::ShownSlots(6, -1, false), PanelFail::kSlots);
    EXPECT_EQ(PanelFail::ShownSlots(3, 4, false), PanelFail::kSlots);
    EXPECT_EQ(PanelFail::ShownSlots(9, 0, true), PanelFail::kSlots - 1);
}

class PyramidMapWorld : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world.EnterLevelScene()); }
    void TearDown() override { SceneMngr::currrentGame = CurrentGame::Corvane; }

    void Enter(int open, int current = 1) {
        // Not the map's first showing: no welcome for the entry to wait for.
        engine::PlayerPrefs::SetInt("PalyGameTimes", 1);
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        LevelDataManager::Instance().SetCurrentLevel(current);
        SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
        SceneManager* switcher = SceneManager::instance();
        switcher->LoadScene1(switcher->nowScene, SceneType::Level, false);
        world.Advance(0.3);
        ASSERT_NE(UIMap::Instance(), nullptr);
    }
    UIMap& map() { return *UIMap::Instance(); }
    float ContentY() { return map().scrollRect.Get()->anchoredPosition().y; }
    LevelButton* Button(int slice, int i) { return map().mapSlice[slice].Get()->levelButton[i].Get(); }

    HeadlessWorld world;
};

TEST_F(PyramidMapWorld, TheContentIsClampedAtBothEndsAndEveryLevelUpTo500IsCentred) {
    Enter(1);
    map().scrollRect.Get()->SetAnchoredPosition({0, 120000});
    map().OnMove();
    EXPECT_EQ(ContentY(), UIMap::kTopPosY);
    map().scrollRect.Get()->SetAnchoredPosition({0, 100});
    map().OnMove();
    EXPECT_FLOAT_EQ(ContentY(), UIMap::endPosY);

    for (int open : {1, 20, 21, 48, 49, 250, 480, 481, 499, 500, 501}) {
        LevelDataManager::Instance().SetOpenLevelsCount(open);
        map().Init();
        LevelButton* target = map().targetLevelButton1.Get();
        ASSERT_NE(target, nullptr) << open;
        // Everything won: the map stands on the last level.
        EXPECT_EQ(target->levelIndex, std::min(open, 500)) << open;
        EXPECT_TRUE(target->gameObject().activeInHierarchy()) << open;
        if (open > 1) {
            ASSERT_NE(map().targetLevelButton2.Get(), nullptr) << open;
            EXPECT_EQ(map().targetLevelButton2.Get()->levelIndex, std::min(open, 500) - 1);
        }
        // Centred: the avatar is on screen.
        const float y = engine::RectTransform::Of(target->gameObject()).WorldCenter().y;
        EXPECT_GT(y, -6.4f) << open;
        EXPECT_LT(y, 6.4f) << open;
    }
}

TEST_F(PyramidMapWorld, ALevelTheMapCannotReachCentresOnTheLastReachableButton) {
    Enter(1);
    // A content origin too close to the far end: levels past the first cycles never come into the slices.
    map().scrollOriginalPosY = UIMap::endPosY + 2 * UIMap::totalHieght;
    LevelDataManager::Instance().SetOpenLevelsCount(300);
    map().Init();
    // The search ended (it is bounded) on a button it could reach.
    EXPECT_NE(map().targetLevelButton1.Get(), nullptr);
}

TEST_F(PyramidMapWorld, AStaleUnlockOnAnOlderLevelNeverLowersTheOpenCount) {
    UIMap::isUnlockLevel = true;
    UIMap::isRetry = true;
    Enter(10, 4);
    world.Advance(2);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 10);
    EXPECT_FALSE(UIMap::isUnlockLevel);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageLock4", -1), -1);
    EXPECT_EQ(map().targetLevelButton1.Get()->levelIndex, 4);
}

TEST_F(PyramidMapWorld, AMetTimedTaskOpensNothingAndClearsTheNextStep) {
    DataManager::ChangetTaskCount(100000);
    UIMap::isNext = true;
    Enter(3, 3);
    world.Advance(2);
    EXPECT_FALSE(UIMap::isNext);
    EXPECT_TRUE(PanelManager::instance()->OpenPanelNames().empty());
}

TEST_F(PyramidMapWorld, TheFarmNoticeShowsOnceInPlaceOfTheNextLevelsStartPanel) {
    engine::PlayerPrefs::SetInt("chicken_has_open", 0);
    // No login calendar due, so the next step is not taken from it.
    DailyLoginModel::Instance().SaveBonusTime();
    // The chest of level 5 was opened before.
    DataManager::SetLevelBoxIndex(0);
    DataManager::SetLevelBoxInit(0, true);
    DataManager::SetLevelBoxCollected(0, true);
    UIMap::isNext = true;
    Enter(8, 8);
    world.Advance(1.5);
    const auto open = UIManager::Instance().OpenPanelNames();
    EXPECT_NE(std::find(open.begin(), open.end(), "UISuccessful"), open.end());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("chicken_has_open"), 1);
    world.Advance(3);
    UIMap::isNext = true;
    map().Init();
    world.Advance(1.5);
    const auto panels = PanelManager::instance()->OpenPanelNames();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UIPlayGoal"), panels.end());
}

TEST_F(PyramidMapWorld, TheHomeButtonLeavesForTheMatchModesLevelScene) {
    engine::PlayerPrefs::SetInt("PalyGameTimes", 1);
    Enter(2);
    ASSERT_TRUE(world.TapObject("ButtonHome"));
    world.Advance(0.5);
    EXPECT_EQ(SceneMngr::currrentGame, CurrentGame::Corvane);
    EXPECT_EQ(world.Find("PyramidMap"), nullptr);
    EXPECT_NE(world.Find("objLevel"), nullptr);
    EXPECT_EQ(SceneManager::instance()->nowScene, SceneType::Main);
}

TEST_F(PyramidMapWorld, ButtonsShowOpenLockedHardAndStarredLevels) {
    Enter(30);
    LevelButton* button = Button(0, 0);
    struct Case {
        int level;
        bool shown, open, hard;
    } cases[] = {{0, false, false, false},  {-3, false, false, false}, {501, false, false, false},
                 {500, true, false, false}, {30, true, true, false},   {31, true, false, false}};
    for (const Case& c : cases) {
        button->levelIndex = c.level;
        button->ShowButtonState();
        EXPECT_EQ(button->gameObject().activeSelf(), c.shown) << c.level;
        if (!c.shown) continue;
        EXPECT_EQ(button->isOpen(), c.open) << c.level;
        EXPECT_EQ(button->button.Get()->onClick.ListenerCount() > 0, c.open) << c.level;
        EXPECT_EQ(button->levelButtonImage.Get()->material(),
                  c.open ? engine::UiMaterial::Normal : engine::UiMaterial::Grey);
    }
    // A hard level: its own face and the outlines of colours 3 (open) and 2 (closed).
    const int hard = DataManager::hardLevel[0];
    LevelDataManager::Instance().SetOpenLevelsCount(hard);
    button->levelIndex = hard;
    button->ShowButtonState();
    EXPECT_EQ(button->outlineIndex(), 3);
    EXPECT_EQ(button->levelButtonImage.Get()->sprite(), ArtLibrary::Get("pyramid/map/button_hard"));
    button->levelIndex = hard + 1 == DataManager::hardLevel[1] ? hard + 1 : hard;
    button->ShowButtonState(false);
    EXPECT_EQ(button->outlineIndex(), 2);

    DataManager::SetStageStars(30, 2);
    button->levelIndex = 30;
    button->ShowButtonState();
    EXPECT_TRUE(button->levelButtonStar[1].Get()->activeSelf());
    EXPECT_FALSE(button->levelButtonStar[2].Get()->activeSelf());
    // The tap opens the level's start panel.
    LevelDataManager::Instance().SetOpenLevelsCount(30);
    button->ShowButtonState();
    button->button.Get()->onClick.Invoke();
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 30);
}

TEST_F(PyramidMapWorld, AStarIsMarkedCollectedBeforeItFliesAndTheMeterStopsAtTwenty) {
    Enter(30);
    LevelButton* button = Button(0, 4);
    ASSERT_EQ(button->levelIndex, 5);
    DataManager::SetStageStars(5, 3);
    DataManager::ChangeStarBonusStarCount(18);
    const engine::Vec3 to = map().starTarget.Get()->transform().position();
    button->StartCoroutine(button->CollectStar(to));
    world.Advance(1.35);
    // The highest star is on its way and already marked; the others wait their turn.
    EXPECT_TRUE(DataManager::GetStarCollectState(5, 2));
    EXPECT_FALSE(DataManager::GetStarCollectState(5, 0));
    world.Advance(3);
    EXPECT_TRUE(DataManager::GetStarCollectState(5, 0));
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), 20);
    // Collected stars never fly again.
    button->StartCoroutine(button->CollectStar(to));
    world.Advance(3);
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), 20);
    EXPECT_FALSE(map().CollectStar());
}

TEST_F(PyramidMapWorld, TheDesertAnimalsStandOnTheSlicesAndReplayTheirOwnAnimation) {
    Enter(1);
    const auto animals = world.Find("PyramidMap")->GetComponentsInChildren<MapAnimalAni>();
    std::set<std::string> kinds;
    for (MapAnimalAni* animal : animals) {
        engine::SkeletonGraphic* figure = animal->skeletonGraphic.Get();
        ASSERT_NE(figure, nullptr);
        const auto& data = figure->animation().data();
        ASSERT_NE(data, nullptr) << animal->gameObject().name();
        SCOPED_TRACE(data->name);
        // Their own skeletons, not the farm's, drawn only from art the game has.
        EXPECT_EQ(data->name.rfind("desert_", 0), 0u);
        kinds.insert(data->name);
        ASSERT_NE(data->FindAnimation(animal->animationName), nullptr) << animal->animationName;
        for (const auto& slot : data->slots) {
            if (slot.part.shape == engine::PartShape::Sprite) {
                EXPECT_TRUE(ArtLibrary::Has(slot.part.sprite)) << slot.part.sprite;
            }
        }
    }
    EXPECT_EQ(kinds,
              (std::set<std::string>{"desert_camel", "desert_fox", "desert_lizard", "desert_scorpion"}));

    // Each plays its animation once, rests, and plays it again within 2 to 3 seconds.
    MapAnimalAni* camel = nullptr;
    for (MapAnimalAni* animal : animals)
        if (animal->gameObject().activeInHierarchy() && animal->animationName == "camel_chew") camel = animal;
    ASSERT_NE(camel, nullptr);
    engine::SkeletonAnimation& track = camel->skeletonGraphic.Get()->animation();
    const engine::TrackEntryPtr first = track.GetCurrent(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->animationName(), "camel_chew");
    EXPECT_FALSE(first->loop());
    world.Advance(3.1);
    const engine::TrackEntryPtr again = track.GetCurrent(0);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->animationName(), "camel_chew");
}

TEST_F(PyramidMapWorld, AChestOpenedBeforeTheMapShowsItStandsOpenWithoutTheBurst) {
    DataManager::SetLevelBoxInit(0, true);
    DataManager::SetLevelBoxIndex(0);
    DataManager::SetLevelBoxCollected(0, true);
    Enter(10);
    LevelBox* chest = map().levelBox[0].Get();
    ASSERT_EQ(chest->index, 0);
    const auto playing = [](engine::SkeletonGraphic* f) {
        return f->animation().GetCurrent(0)->animationName();
    };
    EXPECT_EQ(playing(chest->ani.Get()), "oppen4");
    EXPECT_EQ(playing(chest->ani1.Get()), "oppen2");
    EXPECT_TRUE(chest->ani1.Get()->gameObject().activeInHierarchy());
    // A chest still ahead waits closed, its light hidden.
    LevelBox* ahead = map().levelBox[1].Get();
    EXPECT_EQ(playing(ahead->ani.Get()), "close");
    EXPECT_FALSE(ahead->ani1.Get()->gameObject().activeInHierarchy());
}

// The entry's one popup, the first that applies: a chest that has just become ready, a piggy-bank level
// reached for the first time, the calendar's ready day; with none of them a won level's next step goes on.
struct EntryCase {
    const char* name;
    int open;
    bool chestZeroOpened;  // the first chest (level 5) already paid
    bool calendarClaimed;  // today's calendar day already taken
    const char* popup;     // "" for none
};

class PyramidMapEntry : public ::testing::TestWithParam<EntryCase> {
  protected:
    void TearDown() override { SceneMngr::currrentGame = CurrentGame::Corvane; }
    HeadlessWorld world;
};

TEST_P(PyramidMapEntry, OpensTheFirstPopupThatAppliesAndOnlyWithoutOneGoesOn) {
    const EntryCase& c = GetParam();
    ASSERT_TRUE(world.EnterLevelScene());
    if (c.chestZeroOpened) {
        DataManager::SetLevelBoxInit(0, true);
        DataManager::SetLevelBoxIndex(0);
        DataManager::SetLevelBoxCollected(0, true);
    }
    if (c.calendarClaimed) Utility::SaveTime(DailyLoginModel::kBonusTimeKey, world.clock().Now());
    engine::PlayerPrefs::SetInt("PalyGameTimes", 1);
    engine::PlayerPrefs::SetInt("chicken_has_open", 1);  // the farm's notice was shown
    LevelDataManager::Instance().SetOpenLevelsCount(c.open);
    LevelDataManager::Instance().SetCurrentLevel(c.open);
    UIMap::isNext = true;
    SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
    SceneManager* switcher = SceneManager::instance();
    switcher->LoadScene1(switcher->nowScene, SceneType::Level, false);
    world.Advance(1.6);

    const auto open = PanelManager::instance()->OpenPanelNames();
    const std::string popup = c.popup;
    if (popup.empty()) {
        // No popup: the next level's start panel, a second after the entry.
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open.front(), "UIPlayGoal");
    } else {
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.front(), popup);
        EXPECT_EQ(std::count(open.begin(), open.end(), std::string("UIPlayGoal")), 0);
    }
    EXPECT_FALSE(UIMap::isNext);
}

INSTANTIATE_TEST_SUITE_P(Popups, PyramidMapEntry,
                         ::testing::Values(EntryCase{"Chest", 10, false, false, "BoxBonus"},
                                           EntryCase{"Piggy", 10, true, false, "PiggyBank"},
                                           EntryCase{"Calendar", 8, true, false, "UIDailyLogin"},
                                           EntryCase{"None", 8, true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
