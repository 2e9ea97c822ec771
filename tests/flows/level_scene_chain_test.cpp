// The level scene's chain waiting for the clock, the developer keys that only work while their setting
// is on, and the tab bar's tabs opening with the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/time/time_manager.h"
#include "rewards/chests/star_chest_model.h"
#include "rewards/login/daily_login_mode.h"
#include "store/notify/system_notify.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;
using testing_support::Reply;

// Checks what the level scene opens or unlocks when something outside it changes: the network
// clock's answer, the developer key setting, the level count and the video state. Begin starts a
// fresh world, sets the open level count and enters the scene through the play button; the tests
// then change one condition at a time and look at panels, counts or tabs. Models and flags are
// reached through statics, and TearDown switches the developer keys off again.
class LevelSceneChain : public ::testing::Test {
  protected:
    void Begin(int open) {
        // Written before Start so that the start itself finds it; the other keys are set once the
        // world is running.
        world.store().SetInt("IsTalk", 1);
        world.Start();
        world.Step();
        engine::PlayerPrefs::SetInt("chicken_has_open", 1);
        engine::PlayerPrefs::SetInt("new_piggy0", 1);
        LevelDataManagerCV::Instance().SetOpenLevelsCount(open);
        world.Advance(1);
        ASSERT_TRUE(world.TapObject("/Canvas/MainScene/PlayButton"));
        world.Advance(1.5);
    }
    bool PanelOpen(const std::string& name) {
        const auto panels = world.ActivePanels();
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    // A missing or hidden tab counts as not interactable, but an object that is found must carry a
    // Button.
    bool Interactable(const char* path) {
        engine::GameObject* o = world.Find(path);
        return o && o->GetComponent<engine::Button>()->interactable();
    }
    void TearDown() override { engine::Input::SetDeveloperKeys(false); }

    HeadlessWorld world;
};

}  // namespace

TEST_F(LevelSceneChain, TheDailyLoginWaitsForTheClocksAnswerThenOpensOnce) {
    // The route must stand before Begin, or a clock request made during the start would find no
    // answer.
    world.server().Route(std::string(TimeManager::kClockPath), Reply{200, "2026-12-27 12:00:00"});
    Begin(8);
    // The answer may not have come yet; until it does the calendar stays closed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    // The limit is eight seconds of real time, because stepping the game does not hurry the reply.
    // The instance is tested first as it may not exist yet.
    while (!(TimeManager::Instance() && TimeManager::Instance()->isNetworkTimeReady) &&
           std::chrono::steady_clock::now() < until) {
        EXPECT_FALSE(PanelOpen("UIDailyLogin"));
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Tells a clock that answered from a loop that merely ran out of time.
    ASSERT_TRUE(TimeManager::Instance()->isNetworkTimeReady);
    world.Advance(0.6);
    EXPECT_TRUE(PanelOpen("UIDailyLogin"));
    EXPECT_NE(engine::PlayerPrefs::GetString(DailyLoginMode::kPopUpTimeKey, "0"), "0");
    EXPECT_TRUE(world.Find("/Canvas/objLevel/Daily/DailyButton/Badge") != nullptr);

    // Back in the level scene a while later: not opened again within 12 hours.
    world.Advance(3);
    // Raises the clock's signal a second time, which would open the calendar again if the saved
    // popup time did not hold it back.
    TimeManager::notifyNetworkTimeGot.Raise();
    world.Advance(0.5);
    // Openings are counted in the log, since an open panel alone cannot show whether it was opened
    // once or twice.
    int opened = 0;
    for (const auto& line : world.log().Lines())
        opened += line.find("OpenPanel panelType UIDailyLogin") != std::string::npos;
    EXPECT_EQ(opened, 1);
}

TEST_F(LevelSceneChain, TheMenusDeveloperKeysWorkOnlyWhileTheirSettingIsOn) {
    Begin(3);
    // With the setting off both keys must do nothing: levels stay at 3 and stars at 0. Once it is
    // on, W adds one level and S three stars.
    world.PressKey(engine::Key::W);
    world.PressKey(engine::Key::S);
    world.Advance(3);
    EXPECT_EQ(LevelDataManagerCV::Instance().OpenLevelsCount(), 3);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);

    engine::Input::SetDeveloperKeys(true);
    world.PressKey(engine::Key::W);
    world.Advance(1);
    EXPECT_EQ(LevelDataManagerCV::Instance().OpenLevelsCount(), 4);
    world.PressKey(engine::Key::S);
    world.Advance(3);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 3);
}

TEST_F(LevelSceneChain, TheFlowerTabOpensAtSevenLevelsAndTheFarmTabAboveSevenWithAVideoReady) {
    Begin(6);
    EXPECT_FALSE(Interactable("/Canvas/objLevel/TabBar/Flowers"));
    EXPECT_FALSE(Interactable("/Canvas/objLevel/TabBar/Farm"));
    LevelDataManagerCV::Instance().SetOpenLevelsCount(8);
    // Setting the count is followed by its signal, on which the tabs look at their conditions
    // again.
    LevelDataManagerCV::Instance().actionOpenLevelChanged.Raise();
    EXPECT_TRUE(Interactable("/Canvas/objLevel/TabBar/Flowers"));
    // Eight levels are enough for the farm tab, so the video not yet ready is what keeps it shut.
    EXPECT_FALSE(Interactable("/Canvas/objLevel/TabBar/Farm"));
    SystemNotify::isVideoReady = true;
    SystemNotify::actionVideoStatusChanged.Raise();
    EXPECT_TRUE(Interactable("/Canvas/objLevel/TabBar/Farm"));
}
