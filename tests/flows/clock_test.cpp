// The network-corrected clock in the running game: before, at and after the server's first answer, and
// with a server that is down, slow or answers garbage.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/net/http.h"
#include "engine/storage/memory_store.h"
#include "engine/time/device_clock.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/time/rate_pop_up_levels.h"
#include "foundation/time/time_manager.h"
#include "match/results/item_rate_model.h"
#include "rewards/daily_booster_wheel_model.h"
#include "rewards/win_moves_wheel_model.h"
#include "tests/support/headless_world.h"

namespace {

using engine::DateTime;
using testing_support::HeadlessWorld;
using testing_support::Reply;

const std::string kClockPath(TimeManager::kClockPath);

class ClockFlowTest : public ::testing::Test {
  protected:
    // The clock's "fetch started in this run" flag outlives a world; each test is a run of its own.
    ClockFlowTest() { TimeManager::hasStart = false; }
    ~ClockFlowTest() override { TimeManager::hasStart = false; }
    // The rating levels are process-wide: each test starts from the shipped list.
    void SetUp() override { RatePopUpLevels::levels = RatePopUpLevels::kDefaultLevels; }
    void TearDown() override { RatePopUpLevels::levels = RatePopUpLevels::kDefaultLevels; }
    bool StepUntil(const std::function<bool()>& condition, int limitMs = 8000) {
        return world.StepUntil(condition, limitMs);
    }
    bool Ready() { return TimeManager::Instance() && TimeManager::Instance()->isNetworkTimeReady; }
    std::size_t ClockRequests() {
        std::size_t n = 0;
        for (const auto& path : world.server().Requests())
            n += path == kClockPath;
        return n;
    }
    // Waits for the n-th clock request to have been answered.
    bool Answered(std::size_t n) {
        return StepUntil([&] { return ClockRequests() >= n && engine::Http::Outstanding() == 0; });
    }
    static std::int64_t Apart(DateTime a, DateTime b) { return std::llabs((a - b).ticks()); }
    // Long frames: the clock's minutes pass in few of them.
    static HeadlessWorld::Options LongFrames() {
        HeadlessWorld::Options options;
        options.frameSeconds = 0.25f;
        return options;
    }

    HeadlessWorld world{LongFrames()};
};

}  // namespace

TEST_F(ClockFlowTest, BeforeAtAndAfterTheFirstReply) {
    // The server's clock is two hours behind the phone's.
    world.server().Route(kClockPath, Reply{200, "2026-12-27 10:00:00*x*0#4#8#16*y"});
    int got = 0;
    auto connection = TimeManager::notifyNetworkTimeGot.Connect([&] { ++got; });
    int wheelChanges = 0;
    auto wheel = WinMovesWheelModel::actioStatusChanged.Connect([&] { ++wheelChanges; });
    world.Start();
    TimeManager* clock = TimeManager::Instance();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->gameObject().name(), "TimeManager");
    EXPECT_FALSE(clock->isNetworkTimeReady);
    EXPECT_EQ(clock->dateTime, DateTime(2026, 12, 27, 12, 0, 0));
    EXPECT_EQ(WinMovesWheelModel::Instance().GetNextSpinTime(), -1);

    ASSERT_TRUE(StepUntil([&] { return Ready(); }));
    EXPECT_EQ(got, 1);
    EXPECT_LE(Apart(clock->dateTime, world.clock().Now()), engine::kTicksPerMillisecond);
    EXPECT_NE(TimeManager::PhoneTimeNetTimeDelta(), 0);
    // The rating prompt's model reads the reply's levels.
    EXPECT_EQ(ItemRateModel::popUplevels, (std::vector<int>{4, 8, 16}));
    EXPECT_TRUE(ItemRateModel::Instance().ShouldRateUIPopUp(8));
    EXPECT_FALSE(ItemRateModel::Instance().ShouldRateUIPopUp(3));

    // The extra-cards wheel (open from level 1) hears of its free spin on the next whole second; the
    // daily booster wheel waits for 15 open levels.
    world.Advance(1.1);
    EXPECT_EQ(wheelChanges, 1);
    EXPECT_EQ(WinMovesWheelModel::Instance().lastNextTime, 0);
    EXPECT_FALSE(DailyBoosterWheelModel::Instance().IsValid());
    LevelDataManager::Instance().SetOpenLevelsCount(15);
    EXPECT_TRUE(DailyBoosterWheelModel::Instance().IsValid());

    world.Advance(120);
    EXPECT_EQ(ClockRequests(), 1u);
    EXPECT_EQ(got, 1);
    EXPECT_LE(Apart(clock->dateTime, world.clock().Now()), engine::kTicksPerMillisecond);
}

TEST_F(ClockFlowTest, ALaterRunKeepsTheFirstOffsetWhenThePhoneIsSetTwoDaysAhead) {
    HeadlessWorld::Options options;
    options.start = DateTime(2026, 12, 29, 12, 0, 0);
    HeadlessWorld later(options);
    later.store().SetString("phone_net_time_delta", "0.5");
    later.server().Route(kClockPath, Reply{200, "2026-12-27 12:00:00"});
    later.Start();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!Ready() && std::chrono::steady_clock::now() < until)
        later.Step();
    ASSERT_TRUE(Ready());
    const DateTime expected = DateTime(2026, 12, 27, 12, 0, 0).AddMilliseconds(500);
    EXPECT_GE(TimeManager::Instance()->dateTime, expected);
    EXPECT_LT(TimeManager::Instance()->dateTime, expected.AddSeconds(10));
    EXPECT_EQ(later.store().GetString("phone_net_time_delta", ""), "0.5");
}

TEST_F(ClockFlowTest, AServerThatIsDownIsAskedEverySixtySeconds) {
    world.server().Route(kClockPath, Reply{503, "down"});
    world.Start();
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(Answered(attempt)) << attempt;
        world.Advance(58);
        EXPECT_EQ(ClockRequests(), attempt);
        world.Advance(3);
    }
    EXPECT_FALSE(Ready());
    world.server().Route(kClockPath, Reply{200, "2026-12-27 12:03:00"});
    world.Advance(61);
    ASSERT_TRUE(StepUntil([&] { return Ready(); }));
}

TEST_F(ClockFlowTest, ASlowServerTimesOutAndIsAskedAgain) {
    world.server().Route(kClockPath, Reply{500, "not yet"});
    world.Start();
    ASSERT_TRUE(Answered(1));
    // From here on the client gives up after 1 s, and the server takes 5 s to answer.
    engine::HttpConfig quick = engine::Http::config();
    quick.connectTimeoutSeconds = 1;
    quick.totalTimeoutSeconds = 1;
    engine::Http::Configure(quick);
    world.server().Route(kClockPath, Reply{200, "2026-12-27 12:01:00", Reply::Mode::Slow, 5000});
    world.Advance(61);
    ASSERT_TRUE(Answered(2));
    EXPECT_FALSE(Ready());
    world.server().Route(kClockPath, Reply{200, "2026-12-27 12:02:00"});
    world.Advance(61);
    ASSERT_TRUE(StepUntil([&] { return Ready(); }));
    EXPECT_EQ(ClockRequests(), 3u);
}

TEST_F(ClockFlowTest, AGarbageReplyIsAskedAgainInsteadOfEndingTheClockForTheRun) {
    world.server().Route(kClockPath, Reply{200, "<html>oops</html>*x*0#1"});
    world.Start();
    ASSERT_TRUE(Answered(1));
    world.Step();
    EXPECT_FALSE(Ready());
    EXPECT_EQ(ItemRateModel::popUplevels, RatePopUpLevels::kDefaultLevels);
    EXPECT_TRUE(world.log().Contains("no readable date and time"));
    world.server().Route(kClockPath, Reply{200, "2026-12-27 12:01:00"});
    world.Advance(61);
    ASSERT_TRUE(StepUntil([&] { return Ready(); }));
}

TEST_F(ClockFlowTest, TheWheelsCountTheirFreeSpinsOnTheCorrectedClock) {
    world.server().Route(kClockPath, Reply{200, "2026-12-27 12:00:00"});
    world.store().SetInt("old_data2", 100);
    world.store().SetInt("First", 1);
    world.store().SetInt("open_level_count_cv", 20);
    world.Start();
    ASSERT_TRUE(StepUntil([&] { return Ready(); }));
    const DateTime now = TimeManager::Instance()->dateTime;
    auto& store = world.store();
    auto& daily = DailyBoosterWheelModel::Instance();
    auto& moves = WinMovesWheelModel::Instance();
    EXPECT_EQ(daily.GetNextSpinTime(), 0);
    EXPECT_EQ(moves.GetNextSpinTime(), 0);
    // The daily wheel's last spin is kept as that day's midnight, the other's as the moment itself.
    store.SetString("booster_wheel_spin_time", std::to_string(now.Date().ticks()));
    store.SetString("win_move_spin_time", std::to_string(now.AddHours(-1).ticks()));
    const int sinceMidnight = static_cast<int>(now.TimeOfDay().ticks() / engine::kTicksPerSecond);
    EXPECT_EQ(daily.GetNextSpinTime(), 86400 - sinceMidnight);
    EXPECT_EQ(moves.GetNextSpinTime(), 172800 - 3600);
    store.SetString("win_move_spin_time", std::to_string(now.AddDays(-3).ticks()));
    EXPECT_EQ(moves.GetNextSpinTime(), 0);
    // A moment ahead of the clock, or one that is not a time, tells nothing.
    store.SetString("win_move_spin_time", std::to_string(now.AddHours(1).ticks()));
    EXPECT_EQ(moves.GetNextSpinTime(), -1);
    store.SetString("booster_wheel_spin_time", "soon");
    EXPECT_EQ(daily.GetNextSpinTime(), -1);

    int dailyChanges = 0;
    auto connection = DailyBoosterWheelModel::actionStatusChanged.Connect([&] { ++dailyChanges; });
    store.SetString("booster_wheel_spin_time", std::to_string(now.Date().ticks()));
    world.Advance(3);
    EXPECT_GE(dailyChanges, 2);
    EXPECT_EQ(daily.lastNextTime, daily.GetNextSpinTime());
}

TEST_F(ClockFlowTest, AnImplausibleReplyIsAFailedAnswerAndStoresNothing) {
    const char* const replies[] = {
        "0001-01-01 00:00:00",  // the first day there is
        "9999-12-31 23:59:59",  // the last
        "2019-06-01 12:00:00",  // before this build was made
        "2037-12-27 12:00:00",  // over ten years from the phone's clock
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        TimeManager::hasStart = false;
        HeadlessWorld run(LongFrames());
        run.server().Route(kClockPath, Reply{200, reply});
        run.Start();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        auto requests = [&] {
            std::size_t n = 0;
            for (const auto& path : run.server().Requests())
                n += path == kClockPath;
            return n;
        };
        while ((requests() < 1 || engine::Http::Outstanding() > 0) &&
               std::chrono::steady_clock::now() < until)
            run.Step();
        run.Step();
        EXPECT_FALSE(Ready());
        EXPECT_FALSE(run.store().HasKey(TimeManager::kDeltaKey));
        EXPECT_TRUE(run.log().Contains("not a plausible time"));
        // Asked again a minute later; a sound answer then sets the clock.
        run.server().Route(kClockPath, Reply{200, "2026-12-27 11:00:00"});
        run.Advance(61);
        while (!Ready() && std::chrono::steady_clock::now() < until + std::chrono::seconds(8))
            run.Step();
        EXPECT_TRUE(Ready());
        EXPECT_EQ(requests(), 2u);
        EXPECT_NEAR(TimeManager::PhoneTimeNetTimeDelta(), 3661, 2);
    }
}
