// The game's start: the one scene is built and booted with the managers in their fixed order, and the
// level scene is what the player sees first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/storage/memory_store.h"
#include "engine/ui/event_system.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/core/event.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_panel_views.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "foundation/time/time_manager.h"
#include "pyramid/game_manager.h"
#include "store/promotions/ad_manager.h"
#include "tests/support/headless_world.h"

namespace {

bool Shown(testing_support::HeadlessWorld& world, const char* name) {
    engine::GameObject* o = world.scene().FindIncludingInactive(name);
    return o && o->activeInHierarchy();
}

}  // namespace

TEST(StartupFlow, TheManagersBootInTheirFixedOrderBeforeEverythingElse) {
    testing_support::HeadlessWorld world;
    world.Start();
    const engine::Scene& scene = world.scene();
    // The fixed order, as far as the scene holds these managers yet.
    std::vector<std::pair<const char*, int>> orders;
    auto add = [&](const char* name, const engine::Component* c) {
        if (c) orders.emplace_back(name, c->BootOrder());
    };
    add("AudioManager", scene.FindComponent<AudioManager>(true));
    add("SceneMngr", scene.FindComponent<SceneMngr>(true));
    add("PanelManager", scene.FindComponent<PanelManager>(true));
    add("UIManager", scene.FindComponent<UIPanelViews>(true));
    add("GameManager", scene.FindComponent<GameManager>(true));
    ASSERT_GE(orders.size(), 5u);
    for (std::size_t i = 1; i < orders.size(); ++i)
        EXPECT_LT(orders[i - 1].second, orders[i].second)
            << orders[i - 1].first << " before " << orders[i].first;
    EXPECT_LT(orders.back().second, engine::Component().BootOrder());
}

TEST(StartupFlow, TheTitleShowsFirstThenTheLevelSceneWithInputOnAndTheMascotReady) {
    testing_support::HeadlessWorld world;
    world.store().SetInt("IsTalk", 1);
    world.Start();
    world.Advance(0.5);
    EXPECT_TRUE(Shown(world, "MainScene"));
    EXPECT_FALSE(Shown(world, "objLevel"));
    EXPECT_FALSE(Shown(world, "objGame"));

    ASSERT_TRUE(world.EnterLevelScene());
    EXPECT_FALSE(Shown(world, "MainScene"));
    EXPECT_TRUE(Shown(world, "objLevel"));
    EXPECT_FALSE(Shown(world, "objGame"));
    EXPECT_FALSE(Shown(world, "SceneChange"));
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(SceneMngr::currrentGame, CurrentGame::Corvane);
    ASSERT_NE(Event::Instance(), nullptr);
    ASSERT_NE(Event::Instance()->eventSystem, nullptr);
    EXPECT_TRUE(Event::Instance()->eventSystem->enabled());
    EXPECT_EQ(SceneMngr::Instance()->eventSystem.Get(), Event::Instance()->eventSystem);

    // The mascot exists before the first switch, although the game screen has not been shown yet.
    ASSERT_NE(Avatar::Instance(), nullptr);
    ASSERT_TRUE(Avatar::Instance()->sg);
    EXPECT_TRUE(
        Avatar::Instance()->sg->gameObject().IsChildOf(*world.scene().FindIncludingInactive("objGame")));

    // The pyramid mode's switcher has no screens here and records its title screen.
    ASSERT_NE(SceneManager::instance(), nullptr);
    EXPECT_EQ(SceneManager::instance()->nowScene, SceneType::Main);
    ASSERT_TRUE(PanelLinks::inGameScene && PanelLinks::pyramidPlayScreen && PanelLinks::setPyramidCanTouch);
    EXPECT_FALSE(PanelLinks::inGameScene());
    EXPECT_FALSE(PanelLinks::pyramidPlayScreen());

    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 6.4f);
    const std::vector<std::string> layers = {"Default", "Corvane", "Card",     "Play",   "Guide",
                                             "Slot",    "Tip",     "BonusTip", "UIFront"};
    EXPECT_EQ(engine::SortingLayers::Names(), layers);
}

// The start builds every screen and panel, but paints only the art the first screen shows; the level
// scene's art is painted when it first shows.
TEST(StartupFlow, TheStartPaintsOnlyTheArtItShows) {
    ArtLibrary::Clear();
    testing_support::HeadlessWorld world;
    world.store().SetInt("IsTalk", 1);  // the title's talk is over
    world.Start();
    world.Advance(0.2);
    ASSERT_TRUE(world.Screenshot(world.dataFolder() / "title.png"));
    const std::size_t asked = ArtLibrary::CachedCount(), painted = ArtLibrary::PaintedCount();
    EXPECT_TRUE(ArtLibrary::Get("bg/level")->texture->painted()) << "the title's backdrop";
    EXPECT_GT(painted, 5u);
    EXPECT_LT(painted, asked / 2) << painted << " of " << asked << " sprites painted for the title";

    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(0.5);
    ASSERT_TRUE(world.Screenshot(world.dataFolder() / "level.png"));
    EXPECT_GT(ArtLibrary::PaintedCount(), painted);
}

TEST(StartupFlow, ThePyramidControllerCountsTheStartAndCreatesTheClock) {
    testing_support::HeadlessWorld world;
    world.store().SetInt("game_start_times", 4);
    world.Start();
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(world.store().GetInt("game_start_times", 0), 5);
    ASSERT_NE(TimeManager::Instance(), nullptr);
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_NE(world.Find("AdManager"), nullptr);

    PanelLinks::setPyramidCanTouch(true);
    EXPECT_TRUE(GameManager::instance()->canTouch);
    GameManager::instance()->currentBlueCard = 3;
    GameManager::instance()->ResetData();
    EXPECT_FALSE(GameManager::instance()->canTouch);
    EXPECT_EQ(GameManager::instance()->currentBlueCard, 0);

    // Started directly, it deals the current level's pyramid layout; leaving the level keeps the pyramid
    // mode for the pyramid level map (its home button returns to the match mode).
    GameManager::instance()->Initialize();
    EXPECT_FALSE(GameManager::instance()->board().tableCardList().empty());
    GameManager::instance()->ResetData();
    EXPECT_EQ(SceneMngr::currrentGame, CurrentGame::SolitairePyramid);
    SceneMngr::currrentGame = CurrentGame::Corvane;
}

// The program itself, as the README runs it without a window.
TEST(StartupFlow, TheProgramRunsHeadlessForFiveSecondsAndWritesItsScreenshot) {
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto program = bin / "corvane";
    ASSERT_TRUE(std::filesystem::exists(program)) << "build the corvane target first: " << program;
    const auto dir =
        std::filesystem::temp_directory_path() / ("corvane-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto shot = dir / "shot.png";
    const auto output = dir / "output.txt";
    const std::string command = program.string() + " --headless --advance 5 --data-dir " +
                                (dir / "data").string() + " --screenshot " + shot.string() + " > " +
                                output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(output).rdbuf();
    EXPECT_EQ(status, 0) << text.str();
    EXPECT_EQ(text.str().find("[error]"), std::string::npos) << text.str();
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::filesystem::remove_all(dir);
}
