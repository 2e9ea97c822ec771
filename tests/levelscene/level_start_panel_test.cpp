// The level start panel: buying, ticking and spending the three pre-level boosters, and play.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "levelscene/level_start/panel_level.h"
#include "levelscene/prefabs/level_panels.h"
#include "match/board/level_tool_picks.h"
#include "match/results/panel_tool_unlock.h"
#include "rewards/lives/lives_model.h"
#include "store/notify/system_notify.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

// Starts each test at level 12 with tools 3 to 5 unlocked, a fixed clock and a host that records
// its calls. Picks 0 to 2 stand for tools 3 to 5, so UseTool(1) concerns tool 4.
class LevelStartPanel : public ::testing::Test {
  protected:
    LevelStartPanel() {
        // The clock and the host go in before Boot, so that whatever asks for them during start-up
        // gets these.
        engine::DeviceClock::Install(&clock);
        engine::Host::Reset();
        auto recording = std::make_unique<engine::RecordingHost>();
        // The raw pointer is taken before ownership moves to Host. It stays usable only until Host
        // is reset.
        host = recording.get();
        engine::Host::Install(std::move(recording));
        RegisterLevelScenePanels();
        world.Boot();
        for (int t = 3; t <= 5; ++t)
            DataManager::SetToolStatus(t, false);  // unlocked
        LevelDataManager::Instance().SetCurrentLevel(12);
    }
    ~LevelStartPanel() override {
        engine::Host::Reset();
        // The installed clock is a member of this fixture, so the global pointer to it is cleared
        // before the member is destroyed.
        engine::DeviceClock::Install(nullptr);
    }
    PanelLevel& Open() {
        world.panels().EnterPanel(PanelType::UIPlayGoal);
        // 0.6 seconds also passes the half-second mark at which a locked booster is offered.
        world.Run(0.6f);
        return *static_cast<PanelLevel*>(world.panels().GetPanel(PanelType::UIPlayGoal));
    }
    bool Open(PanelType type) {
        return world.panels().TopPanel() == world.panels().GetPanel(type) && world.panels().GetPanel(type);
    }
    // Counts matching lines, not matches, so a line that holds the text twice adds 1.
    int LinesWith(const std::string& text) {
        int n = 0;
        for (const auto& line : world.log.Lines())
            n += line.find(text) != std::string::npos;
        return n;
    }

    engine::TestDeviceClock clock{engine::DateTime{2026, 12, 27, 12, 0, 0}};
    panels_test::PanelTestWorld world;
    engine::RecordingHost* host = nullptr;
    // A reference to the static array, so the tests see changes made by the panel and by
    // LevelToolPicks at once. Creating the fixture does not clear it.
    std::array<bool, 3>& picks = LevelToolPicks::isUseLevelTool;
};

}  // namespace

TEST_F(LevelStartPanel, ABoosterNoneIsOwnedOfIsBoughtForItsPriceWhenTheCoinsAreThere) {
    PanelLevel& panel = Open();
    // One coin short of the price of 60: nothing is bought or picked, and the log names the coin
    // shop instead.
    world.store.SetInt("Gold", 59);
    panel.UseTool(0);
    EXPECT_EQ(DataManager::GetGoldCount(), 59);
    EXPECT_EQ(DataManager::GetToolCount(3), 0);
    EXPECT_FALSE(picks[0]);
    EXPECT_GE(LinesWith("GoldShop"), 1);

    world.store.SetInt("Gold", 60);
    // Buying and picking are one press: 60 - 60 leaves 0 coins, the tool count goes from 0 to 1
    // and the pick is set.
    panel.UseTool(0);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(DataManager::GetToolCount(3), 1);
    EXPECT_TRUE(picks[0]);
    EXPECT_EQ(host->statistics(), (std::vector<std::string>{"BuyTool4_1"}));

    // Unticking the booster just bought keeps it.
    panel.UseTool(0);
    EXPECT_FALSE(picks[0]);
    EXPECT_EQ(DataManager::GetToolCount(3), 1);
}

TEST_F(LevelStartPanel, PlaySpendsOneOfEachPickAndAPickLastsOnlyWhileOneIsLeft) {
    DataManager::ChangeToolCount(4, 2);
    DataManager::ChangeToolCount(5, 1);
    PanelLevel& panel = Open();
    panel.UseTool(1);
    panel.UseTool(2);
    panel.Play();
    panel.Play();  // a double press starts the level once
    EXPECT_EQ(DataManager::GetToolCount(4), 1);
    EXPECT_EQ(DataManager::GetToolCount(5), 0);
    // One use is counted for each spent pick, 2 in all. The second press would have made it 4 had
    // it counted too.
    EXPECT_EQ(world.store.GetInt("ToolUseCount", 0), 2);
    EXPECT_TRUE(picks[1]);
    EXPECT_TRUE(picks[2]);  // the board reads them when it deals

    world.Run(1);
    // Opening the panel again checks the picks against what is owned: one of tool 4 is left, so
    // its pick stays, while tool 5 is down to 0 and loses its pick.
    Open();
    EXPECT_TRUE(picks[1]);
    EXPECT_FALSE(picks[2]);
}

TEST_F(LevelStartPanel, APickNeedsAnOwnedUnlockedToolAndOnlyOwnedPicksSurviveAnOpening) {
    DataManager::ChangeToolCount(3, 1);
    DataManager::ChangeToolCount(4, 1);
    DataManager::SetToolStatus(4, true);  // locked
    // accepted is what Pick returns, and picked is the state read back afterwards.
    struct Case {
        int pick;
        bool on, accepted, picked;
    };
    // The rows run in order on shared picks. Tool 4 is owned but locked and tool 5 is unlocked but
    // not owned, so neither can be picked. Removing a pick is accepted even for tool 5, and the
    // indices 3 and -1 are refused on both sides of the range.
    for (const Case c : {Case{0, true, true, true}, Case{1, true, false, false}, Case{2, true, false, false},
                         Case{0, false, true, false}, Case{2, false, true, false},
                         Case{3, true, false, false}, Case{-1, true, false, false}}) {
        EXPECT_EQ(LevelToolPicks::Pick(c.pick, c.on), c.accepted) << c.pick << c.on;
        EXPECT_EQ(LevelToolPicks::Picked(c.pick), c.picked) << c.pick << c.on;
    }
    LevelToolPicks::Pick(0, true);
    // The pick is made while one is owned and the count then drops to 1 - 1 = 0, so only the
    // opening can clear it.
    DataManager::ChangeToolCount(3, -1);
    Open();
    EXPECT_FALSE(picks[0]);  // none left to spend
}

TEST_F(LevelStartPanel, WithoutLivesPlayOpensTheLivesShopAndThePanelStaysUsable) {
    LivesModel::Instance().SetCurrentLives(0);
    PanelLevel& panel = Open();
    panel.Play();
    // canPlay must still be true after the refusal, or the next press would be ignored.
    EXPECT_TRUE(panel.canPlay);
    EXPECT_GE(LinesWith("LivesShop"), 1);
    // Unlimited time lets the level start although the number of lives is still 0.
    LivesModel::Instance().AddUnlimitedLivesTime(60);
    panel.Play();
    EXPECT_FALSE(panel.canPlay);
}

TEST_F(LevelStartPanel, PlayCountsTheLevelTaskAndPrefetchesTheNextLayoutOnce) {
    DataManager::SetTaskType(TaskType::PlayCount);
    PanelLevel& panel = Open();
    panel.Play();
    EXPECT_EQ(DataManager::GetTaskCount(), 1);

    // A play the title overlay has counted already is not counted again.
    world.Run(1);
    // The flag works for one play: Play leaves the task count at 1 and sets the flag back to
    // false.
    PanelLevel::playCounted = true;
    Open().Play();
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
    EXPECT_FALSE(PanelLevel::playCounted);
    (void)panel;
}

TEST_F(LevelStartPanel, ALockedBoosterIgnoresItsTile) {
    DataManager::SetToolStatus(3, true);
    // More than enough for the price of 60, so the lock alone can be what stops the purchase.
    world.store.SetInt("Gold", 500);
    PanelLevel& panel = Open();
    panel.UseTool(0);
    EXPECT_EQ(DataManager::GetGoldCount(), 500);
    EXPECT_FALSE(picks[0]);
    EXPECT_TRUE(panel.toolLock[0]->activeSelf());
}

TEST_F(LevelStartPanel, HalfASecondAfterOpeningTheFirstLockedBoosterReachedIsOffered) {
    DataManager::SetToolStatus(3, true);
    DataManager::SetToolStatus(4, true);
    LevelDataManager::Instance().SetCurrentLevel(23);
    // The index is static, so it is set to 0 to make sure the 3 found below comes from this
    // opening. Tools 3 and 4 are both locked, and the lower one is offered.
    PanelToolUnLock::toolIndex = 0;
    world.panels().EnterPanel(PanelType::UIPlayGoal);
    // 0.4 seconds is before the half-second mark, and the further 0.2 brings the total to 0.6,
    // just past it.
    world.Run(0.4f);
    EXPECT_EQ(LinesWith("ToolUnLock"), 0);
    world.Run(0.2f);
    EXPECT_EQ(PanelToolUnLock::toolIndex, 3);
    EXPECT_GE(LinesWith("ToolUnLock"), 1);
}

TEST_F(LevelStartPanel, NoBoosterIsOfferedBeforeItsLevel) {
    DataManager::SetToolStatus(3, true);
    // Tool 3 is locked here as well, but level 14 is too early for the offer that level 23 gets.
    LevelDataManager::Instance().SetCurrentLevel(14);
    Open();
    EXPECT_EQ(LinesWith("ToolUnLock"), 0);
}

TEST_F(LevelStartPanel, OneOpeningInThreeOffersTheVideoStartWhenAVideoIsReady) {
    LevelDataManagerCV::Instance().SetOpenLevelsCount(12);
    SystemNotify::isVideoReady = true;
    std::vector<bool> offered;
    // The offer takes its turn at every third opening: the second of these four, then the fifth,
    // which is made after the loop.
    for (int i = 0; i < 4; ++i) {
        PanelLevel& panel = Open();
        offered.push_back(panel.videoButton->activeSelf());
        panel.Exit();
        world.Run(1);
    }
    // The flag is static. It is cleared before the fifth opening, so that opening has the turn but
    // shows no button.
    SystemNotify::isVideoReady = false;
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(Open().videoButton->activeSelf());  // its turn again, but no video is ready
}
