// The switch between the level scene and the game, played through the real scene: the buttons of the
// two screens, the black fade, the mascot and the log lines.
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
        world.Start();
        world.Step();
    }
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
};

}  // namespace

TEST_F(SceneSwitchFlow, PlayFadesIntoTheGameAndTheMascotComesIn) {
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 1);
    EXPECT_EQ(world.audio().PlaysOf("button_taped").size(), 1u);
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

TEST_F(SceneSwitchFlow, LevelsGoesBackAndHidesTheMascotFirst) {
    ASSERT_TRUE(world.TapObject("PlayButton"));
    world.Advance(3.5);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);

    ASSERT_TRUE(world.TapObject("/Canvas/objGame/BackButton"));
    EXPECT_EQ(LinesWith("########GotoSceneLevel"), 1);
    EXPECT_EQ(world.audio().PlaysOf("button_taped").size(), 2u);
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

    // And round again: the screens are the same objects, switched on and off.
    ASSERT_TRUE(world.TapObject("PlayButton"));
    world.Advance(1.1);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_EQ(MascotPlaying(), "show_up");
}

// The black fade covers the screen during a switch and takes the taps meant for what lies under it.
TEST_F(SceneSwitchFlow, TapsDuringTheFadeDoNotReachTheButtons) {
    ASSERT_TRUE(world.TapObject("PlayButton"));
    world.Advance(0.1);
    ASSERT_TRUE(world.TapObject("PlayButton"));
    world.Advance(1.5);
    EXPECT_EQ(LinesWith("########GotoSceneGame"), 1);
    EXPECT_EQ(world.audio().PlaysOf("button_taped").size(), 1u);
    EXPECT_TRUE(Shown("objGame"));
}
