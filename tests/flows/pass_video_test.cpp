// The lost panel's "Pass": the pass-level video passes the lost level once, through its own reward kind;
// a video that is not ready, never answered, or asked for by another screen passes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "levelscene/settings/panel_pause.h"
#include "match/results/ui_failed.h"
#include "store/notify/system_notify.h"
#include "tests/flows/results_world.h"

namespace {

using results_flow::ResultsWorld;

std::filesystem::path ShotDir() {
    const char* dir = std::getenv("CORVANE_SHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

constexpr const char* kLost = "/Canvas/UIPanelViews/UIFailed/Panel/";

class PassVideoFlow : public ::testing::Test {
  protected:
    // Level 2 (no pair on its table) is the newest of two open levels; it is lost by giving up.
    void LoseLevel2() {
        r.Start(2);
        r.PlayLevel(2);
        r.DrawToStuck();
        r.GiveUp();
        r.world.host().Clear();
    }
    engine::GameObject* Lost(const char* name) { return r.world.Find(std::string(kLost) + name); }
    void VideoReady() {
        r.world.host().Inject("NotifyVideoReady", "1");
        r.world.Step();
        ASSERT_TRUE(SystemNotify::isVideoReady);
    }
    void OpenPass() {
        ASSERT_TRUE(r.world.TapObject(std::string(kLost) + "ButtonPass"));
        r.world.Advance(0.5);
        ASSERT_TRUE(r.PanelOpen("PassVideo"));
    }

    ResultsWorld r;
};

TEST_F(PassVideoFlow, AWatchedPassVideoPassesTheLostLevelOnceAndGoesOn) {
    LoseLevel2();
    ASSERT_NE(Lost("ButtonPass"), nullptr);
    EXPECT_TRUE(Lost("ButtonPass")->activeInHierarchy());
    VideoReady();
    OpenPass();
    const auto* panel = r.world.Find("PassVideo")->GetComponent<PanelPassVideo>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->levelText->text(), "Level 2");
    r.world.Screenshot(ShotDir() / "pass_video.png");

    ASSERT_TRUE(r.world.TapObject("WatchButton"));
    EXPECT_EQ(r.CodeCount(SystemPorting::kOpenVideoAd), 1);
    EXPECT_EQ(SystemNotify::videoBonusType, PanelPassVideo::kVideoBonusType);
    EXPECT_EQ(r.Int("LevelStarCV2"), 0);  // nothing before the host's answer
    r.world.host().Inject("NotifyVideoWatched", "");
    r.world.Advance(1.5);
    EXPECT_EQ(r.Int("LevelStarCV2"), 1);
    EXPECT_TRUE(LevelDataManager::Instance().IsLevelPassed(2));
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 3);
    EXPECT_FALSE(r.UIOpen("UIFailed"));
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);

    // The same answer again, and one more pass-kind answer that no Watch asked for: nothing more.
    r.world.host().Inject("NotifyVideoWatched", "");
    SystemPorting::OpenVideoAd();
    r.world.host().Inject("NotifyVideoWatched", "");
    r.world.Advance(1);
    EXPECT_EQ(r.Int("LevelStarCV3"), 0);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 3);
}

TEST_F(PassVideoFlow, ANotReadyOrUnansweredVideoPassesNothingAndTheCoinVideoPaysItsCoins) {
    LoseLevel2();
    OpenPass();
    // No video ready: the prompt says so, and the host is not asked.
    ASSERT_TRUE(r.world.TapObject("WatchButton"));
    r.world.Advance(0.5);
    EXPECT_TRUE(r.PanelOpen("PassVideoNotReady"));
    EXPECT_EQ(r.CodeCount(SystemPorting::kOpenVideoAd), 0);
    PanelManager::instance()->ExitPanel();
    r.world.Advance(1);

    // Asked, but the video fails: no answer comes, and the level stays unpassed.
    VideoReady();
    OpenPass();
    ASSERT_TRUE(r.world.TapObject("WatchButton"));
    EXPECT_EQ(r.CodeCount(SystemPorting::kOpenVideoAd), 1);
    r.world.Advance(5);
    EXPECT_EQ(r.Int("LevelStarCV2"), 0);
    EXPECT_TRUE(r.UIOpen("UIFailed"));

    // The daily coin video asked afterwards pays its coins, not the pass.
    const int coins = DataManager::GetGoldCount();
    PanelManager::instance()->EnterPanel(PanelType::Video);
    r.world.Advance(0.5);
    ASSERT_TRUE(r.world.TapObject("WatchButton"));
    EXPECT_EQ(SystemNotify::videoBonusType, 0);
    r.world.host().Inject("NotifyVideoWatched", "");
    r.world.Advance(1);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + SystemNotify::kVideoCoins);
    EXPECT_EQ(r.Int("LevelStarCV2"), 0);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 2);
}

TEST_F(PassVideoFlow, ALevelPassedBeforeOffersNoPassAndContinueStandsInTheMiddle) {
    r.world.store().SetInt("LevelStarCV2", 2);
    LoseLevel2();
    auto* lost = static_cast<UIFailed*>(UIManager::Instance().GetPanel(UIPanelType::UIFailed));
    ASSERT_NE(lost->objPass.Get(), nullptr);
    EXPECT_FALSE(lost->objPass->activeSelf());
    EXPECT_EQ(engine::RectTransform::Of(*lost->objContinue).anchoredPosition().x, 0);
}

}  // namespace
