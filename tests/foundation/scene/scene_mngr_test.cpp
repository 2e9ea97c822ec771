/*
 * Follows a switch between the level and game screens along its timeline: the request, the swap
 * behind a black fade at half a second, and the arrival at one second. SetUp wires the scene
 * objects to a SceneMngr, Boot starts it, and RunTo steps frames up to a time counted from the
 * last mark, so checks can be placed just before and just after each step. Animation starts and
 * pyramid calls are collected in lists, which shows how often and in what order they came. The
 * current scene and game are static and carry over from one test to the next unless they are set
 * again.
 */
#include "foundation/scene/scene_mngr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/avatar/avatar.h"
#include "foundation/scene/pyramid_controller.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Records what the switch asks of the pyramid mode.
class FakePyramid : public PyramidController {
  public:
    // Makes this fake the controller that the switch talks to; its calls are then kept in order in
    // the list below.
    void Awake() override { Register(this); }
    void Initialize() override { calls.push_back("Initialize"); }
    void ResetData() override { calls.push_back("ResetData"); }
    std::vector<std::string> calls;
};

// The two groups, the fade image, the input switch and the mascot, as the scene gives them.
class SceneMngrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        // Tied to this test's scene, so the fade moves on with the frames that RunTo steps and not
        // with real time.
        engine::TweenManager::Attach(scene);
        level = scene.CreateObject("objLevel");
        game = scene.CreateObject("objGame");
        // The starting picture is level shown and game hidden, which is what LevelShown expects
        // before any request.
        game->SetActive(false);
        fade = scene.CreateObject("SceneChange")->AddComponent<engine::Image>();
        fade->gameObject().SetActive(false);
        events = scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

        auto* figure = scene.CreateObject("Mascot")->AddComponent<engine::SkeletonGraphic>();
        figure->SetSkeletonData(engine::SkeletonData::Load("anim/avatar"));
        // Notes each start by name. The current entry alone could not show that the same animation
        // was started twice.
        figure->animation().onStart = [this](engine::TrackEntry& e) { started.push_back(e.animationName()); };
        auto* avatar = scene.CreateObject("Avatar")->AddComponent<Avatar>();
        avatar->sg = engine::Handle<engine::SkeletonGraphic>(figure);
        mascot = &figure->animation();

        pyramid = scene.CreateObject("GameManager")->AddComponent<FakePyramid>();
        mngr = scene.CreateObject("SceneMngr")->AddComponent<SceneMngr>();
        // The references are filled in before Boot, so a test can still take one away to try an
        // incomplete scene.
        mngr->objLevel = engine::Handle<engine::GameObject>(level);
        mngr->objGame = engine::Handle<engine::GameObject>(game);
        mngr->eventSystem = engine::Handle<engine::EventSystem>(events);
        mngr->imageSceneChange = engine::Handle<engine::Image>(fade);
    }
    // The chosen game is static, so a test that picks the pyramid would otherwise change the tests
    // after it.
    void TearDown() override { SceneMngr::currrentGame = CurrentGame::Corvane; }

    // The frame run here is not added to elapsed, so times start from zero after the boot.
    void Boot() {
        scene.Boot();
        scene.Frame(kFrame);
    }
    // Runs frames until `seconds` have passed since the last mark.
    void RunTo(float seconds) {
        // The target is a point in time, not a duration: RunTo(0.45f) and then RunTo(0.55f) runs
        // 27 frames and then 6 more. The half frame of slack absorbs rounding in the sum.
        while (elapsed + kFrame / 2 < seconds) {
            scene.Frame(kFrame);
            elapsed += kFrame;
        }
    }
    std::string MascotPlaying() const {
        // Nothing may be playing on track 0, in which case the name is empty.
        auto entry = mascot->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    // Asks for one group on and the other off, so a moment with both or neither shown fails this
    // check and the next.
    bool LevelShown() const { return level->activeSelf() && !game->activeSelf(); }
    bool GameShown() const { return game->activeSelf() && !level->activeSelf(); }

    engine::Scene scene;
    engine::GameObject* level = nullptr;
    engine::GameObject* game = nullptr;
    engine::Image* fade = nullptr;
    engine::EventSystem* events = nullptr;
    engine::SkeletonAnimation* mascot = nullptr;
    std::vector<std::string> started;
    FakePyramid* pyramid = nullptr;
    SceneMngr* mngr = nullptr;
    // Set to 0 by a test that wants to time a later request from its own start.
    float elapsed = 0;
};

}  // namespace

TEST_F(SceneMngrTest, CreationSwitchesInputOnAndStartsInTheLevelScene) {
    // All three values are set opposite to the expected ones, so the checks prove that creation
    // writes them.
    events->SetEnabled(false);
    fade->SetEnabled(false);
    SceneMngr::currentScene = CurrentScene::Game;
    Boot();
    EXPECT_EQ(SceneMngr::Instance(), mngr);
    EXPECT_TRUE(events->enabled());
    EXPECT_TRUE(fade->enabled());
    // The image component is enabled while its object stays inactive: ready for a fade but not
    // drawn.
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);

    mngr->DisableEventSystem();
    EXPECT_FALSE(events->enabled());
    mngr->EnableEventSystem();
    EXPECT_TRUE(events->enabled());
}

TEST_F(SceneMngrTest, GoingToTheGameSwapsAtHalfASecondAndArrivesAtOne) {
    Boot();
    engine::log::Capture log;
    mngr->GotoSceneGame();
    EXPECT_TRUE(log.Contains("########GotoSceneGame"));
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fade->color().a, 0);

    // Just before the swap. The fade takes half a second to turn black, so it is nearly opaque
    // while the old screen is still up.
    RunTo(0.45f);
    EXPECT_TRUE(LevelShown());
    EXPECT_GT(fade->color().a, 0.8f);
    // The channels add up to zero, so the fade is pure black and only its alpha changes.
    EXPECT_EQ(fade->color().r + fade->color().g + fade->color().b, 0);
    RunTo(0.55f);
    EXPECT_TRUE(GameShown());
    EXPECT_LT(fade->color().a, 1);

    // The screens have already changed, but currentScene keeps the old name and the mascot stays
    // still until the arrival at one second.
    RunTo(0.95f);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_TRUE(started.empty());
    RunTo(1.05f);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_EQ(MascotPlaying(), "show_up");
    // The pyramid game is not selected here, so its controller is left out of the switch.
    EXPECT_TRUE(pyramid->calls.empty());
    EXPECT_TRUE(events->enabled());
}

TEST_F(SceneMngrTest, GoingToTheLevelSceneHidesTheMascotAtTheRequest) {
    Boot();
    mngr->GotoSceneGame();
    // One second for the switch, and the rest for the appearance to finish and give way to idle.
    RunTo(3.5f);
    ASSERT_EQ(MascotPlaying(), "idle");

    engine::log::Capture log;
    mngr->GotoSceneLevel();
    EXPECT_TRUE(log.Contains("########GotoSceneLevel"));
    // Checked before any frame runs: the mascot is hidden by the request itself, not at the swap.
    EXPECT_EQ(MascotPlaying(), "init");
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fade->color().a, 0);
    // Marks the new request as time zero, so the same four checkpoints apply as on the way to the
    // game.
    elapsed = 0;

    RunTo(0.45f);
    EXPECT_TRUE(GameShown());
    RunTo(0.55f);
    EXPECT_TRUE(LevelShown());
    RunTo(0.95f);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    RunTo(1.05f);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_EQ(MascotPlaying(), "init");
    EXPECT_TRUE(pyramid->calls.empty());
}

// Each request runs its own chain: the screens end as the later one set them, and for the last 0.2 s
// currentScene still names the earlier target.
TEST_F(SceneMngrTest, ASecondRequestInTheOtherDirectionWinsWithoutVisibleBlack) {
    Boot();
    mngr->GotoSceneGame();
    RunTo(0.2f);
    // Asked for at 0.2 s, so this chain swaps at 0.7 s and arrives at 1.2 s, while the first keeps
    // its 0.5 s and 1.0 s.
    mngr->GotoSceneLevel();
    EXPECT_FLOAT_EQ(fade->color().a, 0);  // the later fade starts again from transparent

    // Past the first chain's swap: the later request did not cancel it.
    RunTo(0.55f);
    EXPECT_TRUE(GameShown());
    // Past the second chain's swap at 0.7 s, which puts the level screen back.
    RunTo(0.75f);
    EXPECT_TRUE(LevelShown());
    RunTo(1.05f);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_FALSE(fade->gameObject().activeSelf());  // the earlier chain hid it
    EXPECT_TRUE(LevelShown());
    // Past the second arrival at 1.2 s, where the name and the visible screen agree again.
    RunTo(1.25f);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_TRUE(LevelShown());
    EXPECT_FALSE(fade->gameObject().activeSelf());
}

TEST_F(SceneMngrTest, ASwitchToTheGameAskedTwicePlaysTheAppearanceTwice) {
    int gameEnables = 0;
    struct EnableCounter : engine::Component {
        int* count = nullptr;
        void OnEnable() override { ++*count; }
    };
    // The game group is inactive at this point, so the counter's pointer is in place before
    // OnEnable first uses it.
    game->AddComponent<EnableCounter>()->count = &gameEnables;
    Boot();
    mngr->GotoSceneGame();
    RunTo(0.1f);
    mngr->GotoSceneGame();
    RunTo(1.5f);
    EXPECT_TRUE(GameShown());
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    // The second swap activates a group that is already active, which enables nothing again. The
    // arrivals at 1.0 s and 1.1 s are separate, so the appearance still starts twice.
    EXPECT_EQ(gameEnables, 1);
    EXPECT_EQ(std::count(started.begin(), started.end(), "show_up"), 2);
    EXPECT_FALSE(fade->gameObject().activeSelf());
}

TEST_F(SceneMngrTest, TheSwitchLeavesTheInputSwitchAlone) {
    Boot();
    mngr->DisableEventSystem();
    mngr->GotoSceneGame();
    RunTo(1.5f);
    mngr->GotoSceneLevel();
    // Counted from the first request: the second one, made at 1.5 s, gets another 1.5 s, enough to
    // arrive.
    RunTo(3);
    EXPECT_FALSE(events->enabled());
}

TEST_F(SceneMngrTest, ThePyramidModeIsResetAtTheRequestAndStartedAtTheSwap) {
    SceneMngr::currrentGame = CurrentGame::SolitairePyramid;
    Boot();
    mngr->GotoSceneGame();
    RunTo(0.45f);
    EXPECT_TRUE(pyramid->calls.empty());
    RunTo(0.55f);
    // Compares the whole list, so a second call or an early reset would fail as well.
    EXPECT_EQ(pyramid->calls, std::vector<std::string>{"Initialize"});

    RunTo(1.5f);
    pyramid->calls.clear();
    mngr->GotoSceneLevel();
    // No frame has run since the request, so the reset belongs to the request. The same list at
    // the end shows that the swap adds nothing.
    EXPECT_EQ(pyramid->calls, std::vector<std::string>{"ResetData"});
    RunTo(3);
    EXPECT_EQ(pyramid->calls, std::vector<std::string>{"ResetData"});
}

TEST_F(SceneMngrTest, MissingSceneDataIsLoggedAndNothingIsSwitched) {
    mngr->imageSceneChange.Reset();
    Boot();
    engine::log::Capture log;
    mngr->GotoSceneGame();
    // Well past the usual swap and arrival, so a switch that went on without its fade would have
    // shown by now.
    RunTo(1.5f);
    EXPECT_TRUE(log.Contains("no fade image"));
    EXPECT_TRUE(LevelShown());
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
}
