// The switch between the level scene and the game, played through the real scene: the buttons of the
// two screens, the black fade, the mascot and the log lines. Each test starts in the level scene, come
// from the title; counts of sounds and log lines are taken from there on.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "foundation/avatar/avatar.h"
#include "foundation/scene/scene_mngr.h"
#include "tests/support/headless_world.h"

namespace {

class SceneSwitchFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.EnterLevelScene());
        tapsBefore = world.audio().PlaysOf("button_taped").size();
        gameSwitchesBefore = LinesWith("########GotoSceneGame");
        levelSwitchesBefore = LinesWith("########GotoSceneLevel");
    }
    std::size_t Taps() { return world.audio().PlaysOf("button_taped").size() - tapsBefore; }
    int GameSwitches() { return LinesWith("########GotoSceneGame") - gameSwitchesBefore; }
    int LevelSwitches() { return LinesWith("########GotoSceneLevel") - levelSwitchesBefore; }
    bool Shown(const char* group) {
        engine::GameObject* o = world.scene().FindIncludingInactive(group);
        return o && o->activeInHierarchy();
    }
    bool FadeShown() { return Shown("SceneChange"); }
    std::string MascotPlaying() {
        const Avatar* avatar = Avatar::Instance();
        if (!avatar || !avatar->sg) return "";
        auto entry = avatar->sg->animation().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    int LinesWith(const std::string& text) {
        int n = 0;
        for (const auto& line : world.log().Lines())
            n += line.find(text) != std::string::npos;
        return n;
    }

    testing_support::HeadlessWorld world;
    std::size_t tapsBefore = 0;
    int gameSwitchesBefore = 0, levelSwitchesBefore = 0;
};

}  // namespace

TEST_F(SceneSwitchFlow, PlayFadesIntoTheGameAndTheMascotComesIn) {
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    EXPECT_EQ(GameSwitches(), 1);
    EXPECT_EQ(Taps(), 1u);
    EXPECT_TRUE(FadeShown());

    world.Advance(0.35);
    EXPECT_TRUE(Shown("objLevel"));
    EXPECT_FALSE(Shown("objGame"));
    world.Advance(0.2);
    EXPECT_FALSE(Shown("objLevel"));
    EXPECT_TRUE(Shown("objGame"));
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(MascotPlaying(), "init");

    world.Advance(0.5);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(MascotPlaying(), "show_up");
    world.Advance(2.3);
    EXPECT_EQ(MascotPlaying(), "idle");
}

TEST_F(SceneSwitchFlow, BackToTheLevelSceneHidesTheMascotFirst) {
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(3.5);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);

    // What the result panels' continue buttons do.
    SceneMngr::Instance()->GotoSceneLevel();
    EXPECT_EQ(LevelSwitches(), 1);
    EXPECT_EQ(MascotPlaying(), "init");

    world.Advance(0.35);
    EXPECT_TRUE(Shown("objGame"));
    world.Advance(0.2);
    EXPECT_TRUE(Shown("objLevel"));
    EXPECT_FALSE(Shown("objGame"));
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    world.Advance(0.5);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_FALSE(FadeShown());

    // And round again: the screens are the same objects, switched on and off. The level scene takes
    // taps again once its popup chain has run.
    world.Advance(1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(1.1);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_EQ(MascotPlaying(), "show_up");
}

// The black fade covers the screen during a switch and takes the taps meant for what lies under it.
TEST_F(SceneSwitchFlow, TapsDuringTheFadeDoNotReachTheButtons) {
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(0.1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(1.5);
    EXPECT_EQ(GameSwitches(), 1);
    EXPECT_EQ(Taps(), 1u);
    EXPECT_TRUE(Shown("objGame"));
}
