// The start of every run on the player's data and the game's server: a new player, an upgrade from the
// older data, starts on the same and the next day, the version record, the ad configuration and the
// layout of the highest open level.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/memory_store.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/startup/application_version.h"
#include "foundation/startup/data_manager_startup.h"
#include "rewards/jackpot_modle.h"
#include "tests/support/headless_world.h"

namespace {

using engine::DateTime;
using testing_support::HeadlessWorld;
using testing_support::Reply;

const std::string kAdPathEn = "/ad/get_ad_config.php?package=143&lang=en";
// The query string is part of both the route and the recorded request, so the lang value in it
// shows which language the game asked with.
const std::string kAdPathDe = "/ad/get_ad_config.php?package=143&lang=de";

// Each test gets a fresh world. Routes, saved values and listeners go in before world.Start(),
// because the start itself reads the store and sends the requests.
class StartupRemoteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The device speaks German unless a test says otherwise.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // The server's clock gives the same noon the world starts at, which is the moment the
        // first start is expected to store under spin_end.
        world.server().Route("/game_config/get_config.php?package=163", Reply{200, "2026-12-27 12:00:00"});
    }
    // The environment belongs to the process, so the German setting would otherwise carry over
    // into later tests.
    void TearDown() override { unsetenv("LC_ALL"); }

    // Steps frames until the condition holds or a real-time limit above the client's time-outs passes.
    bool StepUntil(const std::function<bool()>& condition, int limitMs = 8000) {
        return world.StepUntil(condition, limitMs);
    }
    // False when requests are still outstanding at the time limit. Tests wait on this before they
    // look at anything a reply brings.
    bool NetworkQuiet() {
        return StepUntil([] { return engine::Http::Outstanding() == 0; });
    }

    HeadlessWorld world;
};

}  // namespace

TEST_F(StartupRemoteTest, AFirstStartOnAnEmptyStoreWritesEveryFirstRunValue) {
    world.server().Route(kAdPathDe, Reply{200, "false*5*3*2*4*6"});
    world.server().Route("/game_data/119/maps/Level001.txt", Reply{200, "9F00AA"});
    int online = 0;
    // Connected before the start, so a raise during the start itself would be counted too.
    auto connection = DataManager::OnOnlineDataGet.Connect([&] { ++online; });
    world.Start();
    auto& store = world.store();
    // These two values mark a store that has been through a first start; later tests set them by
    // hand to pass as a returning player.
    EXPECT_EQ(store.GetInt("old_data2", 0), 100);
    EXPECT_EQ(store.GetInt("First", 0), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(DataManager::GetToolCount(2), 2);
    EXPECT_EQ(DataManager::GetUnDoCount(), 2);
    EXPECT_EQ(DataManager::GetFlowerCount(), 1);
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), -1);
    EXPECT_FALSE(DataManager::GetStageStatus(1));
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 1);
    EXPECT_EQ(JackpotModle::GetFreeCount(), 1);
    EXPECT_EQ(Utility::GetTime("spin_end"), DateTime(2026, 12, 27, 12, 0, 0).ticks());
    EXPECT_EQ(store.GetString("Version", ""), kApplicationVersion);
    EXPECT_EQ(store.GetFloat("MyVersion", 0), 5.0f);
    EXPECT_EQ(store.GetString("Language", ""), "German");
    // Until the ad configuration is in, the shops' video buttons need two open levels.
    EXPECT_EQ(DataManager::showFullAdLevel, 2);

    // The event and the layout come from separate replies, so the test waits for the event first
    // and then for the network. The count is read after both, which also catches a second raise.
    ASSERT_TRUE(StepUntil([&] { return online > 0; }));
    ASSERT_TRUE(NetworkQuiet());
    EXPECT_EQ(online, 1);
    // The event comes with the change from 2 to 1. The test with a garbage reply ends on the same
    // 1, so this value does not depend on the fields of the reply.
    EXPECT_EQ(DataManager::showFullAdLevel, 1);
    EXPECT_EQ(DataManager::showAdTime, 1);
    EXPECT_EQ(LayoutDownload::mapData.at(1), "9F00AA");
    const auto requests = world.server().Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), kAdPathDe), requests.end());
}

// The store has First but no old_data2, which is what makes this start a migration and neither a
// first run nor an ordinary one.
TEST_F(StartupRemoteTest, AnUpgradeFromOlderDataMigratesAndRecordsTheNewVersionHalfASecondLater) {
    auto& store = world.store();
    store.SetInt("First", 1);
    store.SetInt("Gold", 120);
    store.SetString("Version", "0.9");
    // The saved language wins over the device's German: the ad request below must ask with
    // lang=es.
    store.SetString("Language", "Spanish");
    // Levels 1 to 37 each carry their own flag, so the open count comes out as 37 and the layout
    // requested is Level037.
    for (int n = 1; n <= 37; ++n)
        store.SetInt("StageLock" + std::to_string(n), 1);
    world.server().Route("/game_data/119/maps/Level037.txt", Reply{200, "layout 37"});
    world.Start();
    // The migration multiplies the old coins by ten: 120 becomes 1200.
    EXPECT_EQ(DataManager::GetGoldCount(), 1200);
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 37);
    EXPECT_FALSE(store.HasKey("MyVersion"));
    EXPECT_EQ(JackpotModle::GetFreeCount(), 0);
    // The two advances stand on either side of the half second: at 0.4 the old version can still
    // be read, at 0.6 the new one has replaced it.
    world.Advance(0.4);
    EXPECT_EQ(store.GetString("Version", ""), "0.9");
    world.Advance(0.2);
    EXPECT_EQ(store.GetString("Version", ""), kApplicationVersion);
    ASSERT_TRUE(NetworkQuiet());
    EXPECT_EQ(LayoutDownload::mapData.at(37), "layout 37");
    const auto requests = world.server().Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "/ad/get_ad_config.php?package=143&lang=es"),
              requests.end());
}

TEST_F(StartupRemoteTest, ASecondStartTheSameDayKeepsTheCountersAndTheNextDayClearsThem) {
    struct Case {
        const char* name;
        // Stored as a year and a day of the year. 27 December is day 361 in both 2025 and 2026, so
        // the last case differs in the year alone and fails if just the day is compared.
        DateTime lastStart;
        bool cleared;
    };
    // The world starts on 2026-12-27 at noon.
    const Case cases[] = {{"same day", DateTime(2026, 12, 27, 8), false},
                          {"day before", DateTime(2026, 12, 26, 20), true},
                          {"same day last year", DateTime(2025, 12, 27, 8), true}};
    for (const auto& c : cases) {
        HeadlessWorld again;
        auto& store = again.store();
        store.SetInt("old_data2", 100);
        store.SetInt("First", 1);
        store.SetInt("TaskYear", c.lastStart.year());
        store.SetInt("TaskDay", c.lastStart.dayOfYear());
        store.SetInt("DailyTaskDay", c.lastStart.dayOfYear());
        store.SetInt("DailyTaskYear", c.lastStart.year());
        for (const char* key :
             {"TaskLevel", "TaskFishBonus", "ThougthNewLevel", "FeedFish", "Bonus3Times", "DailyTaskBonus2"})
            store.SetInt(key, 2);
        again.Start();
        // The fallback of -1 keeps a missing key apart from a counter that was really set to 0.
        for (const char* key :
             {"TaskLevel", "TaskFishBonus", "ThougthNewLevel", "FeedFish", "Bonus3Times", "DailyTaskBonus2"})
            EXPECT_EQ(store.GetInt(key, -1), c.cleared ? 0 : 2) << c.name << " " << key;
    }
}

// The day number falls from 365 to 1 here, so a check for a larger day would miss the change. 2026
// has 365 days, which makes the stored date 31 December.
TEST_F(StartupRemoteTest, NewYearsDayAfterNewYearsEveClearsBoth) {
    HeadlessWorld::Options options;
    options.start = DateTime(2027, 1, 1, 0, 10, 0);
    HeadlessWorld newYear(options);
    auto& store = newYear.store();
    store.SetInt("old_data2", 100);
    store.SetInt("First", 1);
    store.SetInt("TaskYear", 2026);
    store.SetInt("TaskDay", 365);
    store.SetInt("DailyTaskDay", 365);
    store.SetInt("TaskCombo", 4);
    store.SetInt("CompleteCombo", 4);
    newYear.Start();
    EXPECT_EQ(store.GetInt("TaskCombo", -1), 0);
    EXPECT_EQ(store.GetInt("CompleteCombo", -1), 0);
    // The start also records its own date, so a second start on 1 January would count as the same
    // day.
    EXPECT_EQ(store.GetInt("TaskYear", 0), 2027);
    EXPECT_EQ(store.GetInt("DailyTaskDay", 0), 1);
}

// Both replies arrive with status 200 but unusable bodies. The online event must still come once,
// and the cut-off layout must not be stored.
TEST_F(StartupRemoteTest, AServerAnsweringGarbageLeavesTheFixedAdValuesAndThePackagedLayout) {
    world.server().Route(kAdPathDe, Reply{200, "", Reply::Mode::Garbage});
    world.server().Route("/game_data/119/maps/Level001.txt", Reply{200, "", Reply::Mode::Truncated});
    int online = 0;
    auto connection = DataManager::OnOnlineDataGet.Connect([&] { ++online; });
    world.Start();
    ASSERT_TRUE(NetworkQuiet());
    // One more frame, so that a reply that came in last is handled before the count is read.
    world.Step();
    EXPECT_EQ(online, 1);
    EXPECT_EQ(DataManager::showFullAdLevel, 1);
    EXPECT_TRUE(LayoutDownload::mapData.empty());
}

TEST_F(StartupRemoteTest, TheDeveloperKeysChangeTheCoins) {
    engine::Settings::Set("developer_keys", "true");
    auto& store = world.store();
    // Without this mark the start would migrate the store and turn the 5000 coins into 50000.
    store.SetInt("old_data2", 100);
    store.SetInt("First", 1);
    store.SetInt("Gold", 5000);
    world.Start();
    world.PressKey(engine::Key::E);
    EXPECT_EQ(DataManager::GetGoldCount(), 5000);
    world.Step();
    world.PressKey(engine::Key::G);
    // G adds 999 coins, 5000 to 5999, while E leaves the total alone both before and after it. The
    // frames in between keep the presses apart.
    EXPECT_EQ(DataManager::GetGoldCount(), 5999);
    world.Step();
    world.PressKey(engine::Key::E);
    EXPECT_EQ(DataManager::GetGoldCount(), 5999);
}
