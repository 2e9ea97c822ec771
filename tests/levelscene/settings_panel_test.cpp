// The settings panel and its prompts: the switches, the language shown, leaving, the help pages and the
// rating prompt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "levelscene/prefabs/level_panels.h"
#include "levelscene/settings/panel_pause.h"
#include "rewards/popup/reward_popup_prefab.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

// Boots a world with the level scene's panels and a host that records the codes sent to it, so
// that requests to the platform can be compared as numbers.
class SettingsPanel : public ::testing::Test {
  protected:
    SettingsPanel() {
        engine::Host::Reset();
        auto recording = std::make_unique<engine::RecordingHost>();
        host = recording.get();
        engine::Host::Install(std::move(recording));
        RegisterLevelScenePanels();
        // The leave-level panel comes with the match mode.
        engine::Prefabs::Register("QuitLevel", [](engine::Scene&, engine::GameObject* parent) {
            const PanelFrame frame = BuildPanelFrame(*parent, "QuitLevel", {500, 400});
            // A bare PanelBase is enough here, because the tests only look for the panel's name
            // among the open ones.
            frame.root->AddComponent<PanelBase>();
            return frame.root;
        });
        world.Boot();
    }
    ~SettingsPanel() override { engine::Host::Reset(); }
    // The cast is unchecked, so Panel has to be the class that the given type really opens. The
    // run of 0.6 seconds lets the opening finish before the panel is used.
    template <class Panel>
    Panel& Enter(PanelType type) {
        world.panels().EnterPanel(type);
        world.Run(0.6f);
        return *static_cast<Panel*>(world.panels().GetPanel(type));
    }
    std::vector<std::string> Open() { return world.panels().OpenPanelNames(); }

    panels_test::PanelTestWorld world;
    engine::RecordingHost* host = nullptr;
};

}  // namespace

TEST_F(SettingsPanel, TheMusicSwitchFlipsTheStoredSettingAndItsMark) {
    auto& pause = Enter<PanelPause>(PanelType::UISetting);
    EXPECT_FALSE(pause.musicOff->activeSelf());
    // The same argument is passed twice and the stored value goes to 0 and then back to 1, so the
    // call flips the setting and does not store the argument. The default of -1 tells a stored 0
    // from a missing entry.
    pause.ChangeMusicVolume(1);
    EXPECT_EQ(world.store.GetFloat("Music", -1), 0);
    EXPECT_TRUE(pause.musicOff->activeSelf());
    pause.ChangeMusicVolume(1);
    EXPECT_EQ(world.store.GetFloat("Music", -1), 1);
    pause.ChangeSoundVolume();
    EXPECT_TRUE(pause.soundOff->activeSelf());
}

TEST(SettingsLanguage, TheStoredLanguageElseTheDeviceLanguageNamesTheFlag) {
    // This test uses no fixture and so installs a store of its own. The pointer is taken out again
    // at the end, before the store goes out of scope.
    engine::MemoryStore store;
    engine::PlayerPrefs::Install(&store);
    store.SetString("Language", "Indian");
    EXPECT_EQ(PanelPause::LanguageIndex(), 8);
    // A name that is not known makes the lookup fall back to the device language, read from LC_ALL
    // in the steps below.
    store.SetString("Language", "Klingon");
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(PanelPause::LanguageIndex(), 0);
    // The language code alone does not decide for Chinese: zh_CN gives 0 and zh_TW gives 9.
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(PanelPause::LanguageIndex(), 9);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(PanelPause::LanguageIndex(), 6);
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // follow.
    unsetenv("LC_ALL");
    engine::PlayerPrefs::Install(nullptr);
}

TEST_F(SettingsPanel, LeavingAsksTheHostsExitDialogFromTheLevelSceneAndTheLeavePanelFromALevel) {
    PanelPause::type = SettingType::Level;
    Enter<PanelPause>(PanelType::UISetting).OnButtonExitTaped();
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{SystemPorting::kOpenExitDialog}));

    PanelPause::type = SettingType::Game;
    // Removes the exit code recorded by the first half, so an empty list proves that leaving a
    // level sends nothing to the host.
    host->Clear();
    world.log.Clear();
    world.panels()
        .GetPanel(PanelType::UISetting)
        ->gameObject()
        .GetComponent<PanelPause>()
        ->OnButtonExitTaped();
    EXPECT_TRUE(host->codes().empty());
    world.Run(0.5f);
    // The leave panel is the only one open, so the settings panel has closed by now.
    EXPECT_EQ(Open(), (std::vector<std::string>{"QuitLevel"}));
}

TEST_F(SettingsPanel, HelpReopensAtThePageLastSeenAndHidesNextOnTheLastPage) {
    auto& help = Enter<PanelHelp>(PanelType::Help);
    EXPECT_FALSE(help.lastButton->activeSelf());
    help.Next();
    help.Next();
    // The third press has nowhere to go: two presses lead from page 0 to page 2, and the index
    // stays there.
    help.Next();
    EXPECT_EQ(PanelHelp::tipIndex, 2);
    EXPECT_FALSE(help.nextButton->activeSelf());
    help.Exit();
    world.Run(1);
    Enter<PanelHelp>(PanelType::Help);
    EXPECT_EQ(PanelHelp::tipIndex, 2);
    // Opening the panel again reuses the same object, so the earlier help reference still shows
    // its current pages.
    EXPECT_TRUE(help.pages[2]->activeSelf());
    EXPECT_FALSE(help.pages[0]->activeSelf());
}

TEST_F(SettingsPanel, FiveStarsAskTheStoreAndEitherRatingHidesTheRateIcon) {
    int rated = 0;
    // Counts the signals, so that the check below finds a rating reported once and not repeated.
    auto connection = PanelRate::OnRate.Connect([&] { ++rated; });
    Enter<PanelRate>(PanelType::UIRateUS).Star5();
    EXPECT_EQ(world.store.GetInt("Rate", 0), 1);
    EXPECT_EQ(world.store.GetInt("RateIcon", 0), 1);
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{SystemPorting::kOpen5Star}));
    EXPECT_EQ(rated, 1);

    // Closing without the level-map request only closes.
    world.Run(1);
    Enter<PanelRate>(PanelType::UIRateUS).Exit();
    world.Run(1);
    EXPECT_TRUE(Open().empty());
}

TEST_F(SettingsPanel, TheVideoPromptsShowTodaysCountAndAskTheHostForAVideo) {
    auto& video = Enter<PanelVideo>(PanelType::Video);
    const int today = DataManager::GetVideoCount();
    EXPECT_EQ(video.countText->text(), std::to_string(today) + "/5");
    // The bar shows the same fraction as the text, today's count out of 5.
    EXPECT_FLOAT_EQ(video.slider->fillAmount(), static_cast<float>(today) / 5);
    host->Clear();
    // The bonus type is static and keeps the last request, so the coin video has to overwrite it
    // with 0 or its viewer would get the pass reward.
    SystemNotify::videoBonusType = PanelPassVideo::kVideoBonusType;  // the last video asked was a pass
    video.WatchVideo();
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{SystemPorting::kOpenVideoAd}));
    EXPECT_EQ(SystemNotify::videoBonusType, 0);  // the coin video asks for its own reward
    EXPECT_TRUE(Open().empty());

    auto& pass = Enter<PanelPassVideo>(PanelType::PassVideo);
    host->Clear();
    SystemNotify::isVideoReady = true;
    pass.WatchVideo();
    EXPECT_EQ(host->codes(), (std::vector<std::int32_t>{SystemPorting::kOpenVideoAd}));
    EXPECT_EQ(SystemNotify::videoBonusType, PanelPassVideo::kVideoBonusType);
    // The level is noted at the time of asking, so the pass can be matched to it once the video is
    // over.
    EXPECT_EQ(PanelPassVideo::pendingLevel, LevelDataManager::Instance().CurrentLevel());
    EXPECT_TRUE(Open().empty());
}

TEST_F(SettingsPanel, TheUpdateRewardHandsOverAHundredCoinsHalfASecondAfterItCloses) {
    RegisterRewardPopupPrefab();
    // The balance is read beforehand so that the check measures the gain and does not depend on
    // the starting coins.
    const int coins = DataManager::GetGoldCount();
    auto& update = Enter<PanelUpdateVersion>(PanelType::UpdateVersion);
    update.ButtonAwesome();
    EXPECT_TRUE(Open().empty());
    // 0.4 seconds is still too early for the popup, and 0.2 more makes 0.6, past the half-second
    // delay.
    world.Run(0.4f);
    EXPECT_TRUE(Open().empty());
    world.Run(0.2f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"BonusGet"}));
    EXPECT_EQ(DataManager::GetGoldCount(), coins + PanelUpdateVersion::kCoins);
}
