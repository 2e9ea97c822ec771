/*
 * Switches a scene manager between four groups of screens and checks which are shown, whether the
 * mask is up and what was logged. SetUp builds the objects and hands them to the manager but does
 * not boot the scene, so a test first picks the visible group with ShowOnly, then boots, and then
 * calls LoadScene1. Effects due at once are checked before another frame is run; later ones are
 * reached with Run. The fakes write to the log, which gives their calls and the manager's own
 * messages one common order that LineOf can compare.
 */
#include "foundation/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/time.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/pyramid_controller.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Writes what the pyramid mode is asked to do into the log, so that it can be ordered against the
// switcher's own lines.
class FakePyramid : public PyramidController {
  public:
    // Registering makes this fake the controller that the switcher reaches, so its log lines stand
    // for the real calls.
    void Awake() override { Register(this); }
    void Initialize() override { engine::log::Info("pyramid: Initialize"); }
    void ResetData() override { engine::log::Info("pyramid: ResetData"); }
};

class FakeLevelMap : public PyramidLevelMap {
  public:
    void Init() override { engine::log::Info("map: Init"); }
};

class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::PlayerPrefs::Install(&store);
        // Two objects a group are enough to tell a rule about the first object from one about the
        // whole group.
        for (auto* group : {&main, &levelMap, &play, &feed}) {
            for (int i = 0; i < 2; ++i)
                group->push_back(scene.CreateObject("screen"));
        }
        // The map sits on the second object of its group, so cutting the manager's list to one
        // entry takes the map away while a screen remains.
        levelMap[1]->AddComponent<FakeLevelMap>();
        mask = scene.CreateObject("loadingMask");
        // Starts hidden, so a visible mask later on can only come from the switch under test.
        mask->SetActive(false);
        scene.CreateObject("GameManager")->AddComponent<FakePyramid>();
        manager = scene.CreateObject("SceneManager")->AddComponent<SceneManager>();
        // The manager's lists hold handles while the fixture keeps plain pointers; the range
        // constructor converts them one by one, in order.
        auto handles = [](const std::vector<engine::GameObject*>& objects) {
            return std::vector<engine::Handle<engine::GameObject>>(objects.begin(), objects.end());
        };
        manager->mainGo = handles(main);
        manager->levelGo = handles(levelMap);
        manager->playGo = handles(play);
        manager->fishGo = handles(feed);
        manager->loadingMask = engine::Handle<engine::GameObject>(mask);
    }
    // The links and the installed store are global and would outlast this fixture. Both are
    // dropped here, while the store member still exists.
    void TearDown() override {
        PanelLinks::Clear();
        engine::PlayerPrefs::Install(nullptr);
    }
    // Compares addresses, not contents: the group whose address was passed is switched on and the
    // three others off.
    void ShowOnly(std::vector<engine::GameObject*>* shown) {
        for (auto* group : {&main, &levelMap, &play, &feed})
            for (auto* o : *group)
                o->SetActive(group == shown);
    }
    // The half frame of slack keeps rounding in the summed time from adding a frame. Run(0.1f)
    // gives six frames: the sixth starts at 0.083, and 0.083 + 0.008 is still below 0.1, while 0.1
    // + 0.008 is not.
    void Run(float seconds) {
        for (float t = 0; t + kFrame / 2 < seconds; t += kFrame)
            scene.Frame(kFrame);
    }
    static bool AllActive(const std::vector<engine::GameObject*>& group, bool active) {
        for (auto* o : group)
            if (o->activeSelf() != active) return false;
        return true;
    }
    // Returns the number of lines when the text is absent. A caller must therefore also check the
    // result against that number, or a missing line would pass for a very late one.
    std::size_t LineOf(const engine::log::Capture& log, const std::string& text) const {
        const auto& lines = log.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    }

    engine::MemoryStore store;
    // Declared after the store and so destroyed before it. The pointers below refer to objects
    // created in this scene and are never deleted by the fixture.
    engine::Scene scene;
    std::vector<engine::GameObject*> main, levelMap, play, feed;
    engine::GameObject* mask = nullptr;
    SceneManager* manager = nullptr;
};

}  // namespace

// Calls the detection directly, without booting, so the activity flags set in the loop are its
// whole input.
TEST_F(SceneManagerTest, StartRecordsTheVisibleGroupWithPlayWinning) {
    struct Case {
        bool levelFirst, playFirst;
        SceneType expected;
    };
    // The second objects get the opposite flags. In the last case both first objects are off and
    // both second ones on, so a rule that looked at any object would answer Play instead of Main.
    for (const Case c : {Case{true, true, SceneType::Play}, Case{true, false, SceneType::Level},
                         Case{false, true, SceneType::Play}, Case{false, false, SceneType::Main}}) {
        // Put back each time, so a result left by the case before cannot pass for this one.
        manager->nowScene = SceneType::Main;
        levelMap[0]->SetActive(c.levelFirst);
        play[0]->SetActive(c.playFirst);
        // Only the first object of each group counts.
        levelMap[1]->SetActive(!c.levelFirst);
        play[1]->SetActive(!c.playFirst);
        manager->SetSecneType();
        EXPECT_EQ(manager->nowScene, c.expected) << c.levelFirst << c.playFirst;
    }
}

TEST_F(SceneManagerTest, ThePanelFrameworkReadsThePlayRecord) {
    ShowOnly(&play);
    scene.Boot();
    scene.Frame(kFrame);
    EXPECT_EQ(SceneManager::instance(), manager);
    EXPECT_EQ(manager->nowScene, SceneType::Play);
    // Stops the test if the link was not set, since the next line calls it.
    ASSERT_TRUE(PanelLinks::pyramidPlayScreen);
    EXPECT_TRUE(PanelLinks::pyramidPlayScreen());
    // The link answers from the current value of nowScene, not from a copy taken at boot, so
    // changing the field is enough to change the answer.
    manager->nowScene = SceneType::Level;
    EXPECT_FALSE(PanelLinks::pyramidPlayScreen());
}

TEST_F(SceneManagerTest, EnteringPlayStartsALevelAndCountsThePlay) {
    ShowOnly(&levelMap);
    scene.Boot();
    scene.Frame(kFrame);
    int started = 0;
    auto connection = SceneManager::playScreenStarted.Connect([&] { ++started; });
    LevelDataManager::Instance().SetCurrentLevel(7);
    // Read beforehand because the check is relative: one more play than before, whatever the count
    // was.
    const int plays = LevelDataManager::Instance().GetLevelPlayTimes(7);
    engine::log::Capture log;

    // No frame runs between this call and the checks up to the signal count, so all of these
    // effects must happen inside the call itself.
    manager->LoadScene1(SceneType::Level, SceneType::Play, true);
    EXPECT_EQ(manager->nowScene, SceneType::Play);
    EXPECT_TRUE(AllActive(levelMap, false));
    EXPECT_TRUE(AllActive(play, true));
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(log.Contains("pyramid: Initialize"));
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(7), plays + 1);
    EXPECT_EQ(started, 1);

    // Brackets the mask's time of about two seconds: still up after 1.9 s, gone after 2.1 s. Both
    // calls add up, as Run counts from where the last one stopped.
    Run(1.9f);
    EXPECT_TRUE(mask->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(SceneManagerTest, LeavingPlayResetsThePyramidLevelAfterItsScreensAreHidden) {
    ShowOnly(&play);
    scene.Boot();
    scene.Frame(kFrame);
    engine::log::Capture log;
    // Passing false as the last argument leaves the mask down, and leaving Play resets the pyramid
    // mode without starting it again.
    manager->LoadScene1(SceneType::Play, SceneType::Main, false);
    EXPECT_TRUE(AllActive(play, false));
    EXPECT_TRUE(AllActive(main, true));
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(log.Contains("pyramid: ResetData"));
    EXPECT_FALSE(log.Contains("pyramid: Initialize"));
}

TEST_F(SceneManagerTest, BackFromTheFarmAsksForARatingOnceAfterTheMapIsReady) {
    ShowOnly(&feed);
    scene.Boot();
    scene.Frame(kFrame);
    engine::log::Capture log;
    manager->LoadScene1(SceneType::Feed, SceneType::Level, false);
    EXPECT_FALSE(log.Contains("map: Init"));  // the map waits for the end of the frame
    scene.Frame(kFrame);
    EXPECT_EQ(store.GetInt("BackFromFeedRate", 0), 1);
    // No panel manager stands in this scene: the prompt is asked for, and the lack of one is logged.
    const std::size_t map = LineOf(log, "map: Init");
    // Three comparisons are needed: the map line exists, it comes before the prompt, and the
    // prompt exists too. Without the last one a missing prompt would satisfy the order.
    const std::size_t prompt = LineOf(log, "rating prompt");
    EXPECT_LT(map, log.Lines().size());
    EXPECT_LT(map, prompt);
    EXPECT_LT(prompt, log.Lines().size());

    Run(2.5f);
    // Drops the lines of the first return, so a prompt found below could only belong to the second
    // one.
    log.Clear();
    manager->LoadScene1(SceneType::Level, SceneType::Feed, false);
    // The second return still sets up the map, but with BackFromFeedRate already at 1 it asks for
    // no rating.
    manager->LoadScene1(SceneType::Feed, SceneType::Level, false);
    Run(0.1f);
    EXPECT_TRUE(log.Contains("map: Init"));
    EXPECT_FALSE(log.Contains("rating prompt"));
}

TEST_F(SceneManagerTest, AGroupSwitchOutsideTheFourScreensSwitchesNothing) {
    ShowOnly(&main);
    scene.Boot();
    scene.Frame(kFrame);
    // Both values lie outside the four groups, one above and one below, so using either as an
    // index would leave the lists.
    manager->LoadScene1(static_cast<SceneType>(9), static_cast<SceneType>(-1), false);
    Run(0.1f);
    EXPECT_TRUE(AllActive(main, true));
    EXPECT_TRUE(AllActive(play, false));
}

TEST_F(SceneManagerTest, ALevelMapGroupWithoutItsMapIsLogged) {
    // Cuts the manager's list, not the scene: levelMap[1] with its map still exists but is no
    // longer part of the group. The remaining screen must be shown all the same.
    manager->levelGo.resize(1);
    scene.Boot();
    engine::log::Capture log;
    manager->LoadScene1(SceneType::Main, SceneType::Level, false);
    Run(0.1f);
    EXPECT_TRUE(log.Contains("carries no level map"));
    EXPECT_TRUE(levelMap[0]->activeSelf());
}
