/*
 * Runs the game clock against a loopback server that answers, fails, stays silent or sends
 * nonsense. Each test sets the server's reply first and then creates the clock, which starts on
 * phone time and sends its request while frames run. A readable reply makes it ready and fixes its
 * time as server time plus a stored offset; otherwise it keeps running and asks again after sixty
 * seconds. Game time is stepped by hand, but replies arrive in real time, so tests use Advance for
 * the first and the waiting helpers for the second.
 */
#include "foundation/time/time_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/core/utility.h"
#include "foundation/startup/reward_links.h"
#include "foundation/time/rate_pop_up_levels.h"
#include "tests/foundation/remote/net_scene_fixture.h"

namespace {

using engine::DateTime;
using testing_support::Reply;

const std::string kPath(TimeManager::kClockPath);
// The tolerance for comparing times that were summed from float frame lengths.
constexpr std::int64_t kMillisecond = engine::kTicksPerMillisecond;

class TimeManagerTest : public NetSceneTest {
  protected:
    void SetUp() override {
        NetSceneTest::SetUp();
        // Both wheels write into one string, so it shows their order as well as their number.
        RewardLinks::dailyBoosterWheelTick = [this] { ticks.push_back('d'); };
        RewardLinks::winMovesWheelTick = [this] { ticks.push_back('w'); };
    }
    // The hooks capture this fixture and are cleared before the base takes its parts down.
    void TearDown() override {
        RewardLinks::Clear();
        NetSceneTest::TearDown();
    }
    // Set the route or the stored offset before calling this, because the first request can go out
    // as soon as frames run.
    TimeManager& CreateClock() {
        TimeManager::Create();
        return *TimeManager::Instance();
    }
    bool WaitForReady() {
        return FramesUntil([] { return TimeManager::Instance()->isNetworkTimeReady; });
    }
    // Waits for both sides: the server may have noted a request whose reply the client has not yet
    // taken in. Each frame of waiting also moves game time on by a tenth of a second.
    bool WaitForRequests(std::size_t n) {
        return FramesUntil([&] { return RequestsFor(kPath) >= n && engine::Http::Outstanding() == 0; });
    }
    // The distance in ticks without its sign, so a clock running ahead fails just like one running
    // behind.
    static std::int64_t Apart(DateTime a, DateTime b) { return std::llabs((a - b).ticks()); }

    std::string ticks;
};

}  // namespace

TEST_F(TimeManagerTest, CreateMakesOneClockOnItsOwnObjectStartingFromThePhone) {
    // A failing server keeps the clock on phone time, so the starting value can be compared
    // exactly.
    server.Route(kPath, Reply{500, "down"});
    EXPECT_EQ(TimeManager::Instance(), nullptr);
    TimeManager& manager = CreateClock();
    // A second call must leave the existing clock in place; the address is compared below.
    TimeManager::Create();
    EXPECT_EQ(TimeManager::Instance(), &manager);
    EXPECT_EQ(manager.gameObject().name(), "TimeManager");
    EXPECT_EQ(manager.dateTime, DateTime(2026, 12, 27, 12, 0, 0));
    EXPECT_FALSE(manager.isNetworkTimeReady);
}

TEST_F(TimeManagerTest, FirstReplyEverRecordsTheOffsetAndKeepsThePhoneTime) {
    // The phone says 12:00 and the server 10:00, so the offset is 7200 seconds. In field 2 the
    // first item is dropped, which leaves 5 and 9.
    server.Route(kPath, Reply{200, "2026-12-27 10:00:00*a*1#5#9*b"});
    int got = 0;
    auto connection = TimeManager::notifyNetworkTimeGot.Connect([&] { ++got; });
    TimeManager& manager = CreateClock();
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(got, 1);
    // Server time plus the new offset is the phone's own time again, so the first reply does not
    // make the clock jump.
    EXPECT_LE(Apart(manager.dateTime, clock.Now()), kMillisecond);
    const double delta = TimeManager::PhoneTimeNetTimeDelta();
    // The wide upper bound allows for game time that passes while the reply is on its way.
    EXPECT_GT(delta, 7199.0);
    EXPECT_LT(delta, 7300.0);
    EXPECT_EQ(RatePopUpLevels::levels, (std::vector<int>{5, 9}));
    // Longer than the sixty-second interval, so a clock that went on asking after success would
    // show a second request.
    Advance(100);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(RequestsFor(kPath), 1u);
    EXPECT_LE(Apart(manager.dateTime, clock.Now()), kMillisecond);
}

TEST_F(TimeManagerTest, LaterRunsUseTheFirstOffsetWhateverThePhoneSays) {
    // The first run found the phone an hour ahead of the server; now the phone is two days ahead.
    store.SetString(TimeManager::kDeltaKey, "3600");
    clock.SetNow(DateTime(2026, 12, 29, 12, 0, 0));
    // 11:00 plus the stored 3600 seconds gives 12:00 on 27 December, although the phone shows the
    // 29th.
    server.Route(kPath, Reply{200, "2026-12-27 11:00:00*a*7*b"});
    TimeManager& manager = CreateClock();
    ASSERT_TRUE(WaitForReady());
    // The product is 2000 milliseconds, room for the frames run while waiting.
    EXPECT_LE(Apart(manager.dateTime, DateTime(2026, 12, 27, 12, 0, 0)), 100 * kMillisecond * 20);
    EXPECT_LT(manager.dateTime, DateTime(2026, 12, 27, 12, 0, 10));
    // Measuring again would have given 49 hours, or 176400 seconds. The first offset stays, so
    // changing the phone's date later gains nothing.
    EXPECT_EQ(store.GetString(TimeManager::kDeltaKey, ""), "3600");
    // A single item in field 2 leaves the rating levels as they were.
    EXPECT_EQ(RatePopUpLevels::levels.size(), 10u);
}

TEST_F(TimeManagerTest, TheOffsetIsKeptAsPlainDecimalTextAndReadsDecimalCommasToo) {
    // This value and 3.25 are exact in binary, so plain equality is enough after the trip through
    // text.
    TimeManager::SetPhoneTimeNetTimeDelta(-1234.5);
    EXPECT_EQ(store.GetString(TimeManager::kDeltaKey, ""), "-1234.5");
    EXPECT_EQ(TimeManager::PhoneTimeNetTimeDelta(), -1234.5);
    store.SetString(TimeManager::kDeltaKey, "3,25");
    EXPECT_EQ(TimeManager::PhoneTimeNetTimeDelta(), 3.25);
    engine::log::Capture log;
    store.SetString(TimeManager::kDeltaKey, "soon");
    // Text that cannot be read counts as no offset, and the log says so.
    EXPECT_EQ(TimeManager::PhoneTimeNetTimeDelta(), 0);
    EXPECT_TRUE(log.Contains("not a number"));
}

TEST_F(TimeManagerTest, BeforeTheReplyTheClockRunsOnMonotonicTimeAndTicksOncePerWholeSecond) {
    // A silent server leaves the clock without a network time for the whole test.
    server.Route(kPath, Reply{200, "", Reply::Mode::Silent});
    TimeManager& manager = CreateClock();
    for (int i = 0; i < 8; ++i)
        Frame(0.1f);
    // Eight frames make 0.8 s, so no whole second has passed yet.
    EXPECT_EQ(ticks, "");
    // One long frame (2.5 s after 0.8 s) passes three whole seconds and ticks once, daily wheel first.
    Frame(2.5f);
    EXPECT_EQ(ticks, "dw");
    EXPECT_EQ(manager.lastSeconds, 3);
    EXPECT_LE(Apart(manager.dateTime, DateTime(2026, 12, 27, 12, 0, 3).AddMilliseconds(300)), kMillisecond);
    // A wall clock set back by the player changes nothing; time spent in the background still counts.
    clock.SetNow(DateTime(2020, 1, 1));
    manager.OnApplicationPause(true);
    EXPECT_TRUE(manager.bPause);
    // Moves the device clock without a scene frame, as an hour in the background would.
    clock.Advance(3600);
    manager.OnApplicationPause(false);
    Frame(0.1f);
    // 3.3 s before the pause, 3600 s in it and 0.1 s after it give 13:00:03.4. The date set back
    // to 2020 plays no part.
    EXPECT_LE(Apart(manager.dateTime, DateTime(2026, 12, 27, 13, 0, 3).AddMilliseconds(400)), kMillisecond);
    EXPECT_FALSE(manager.isNetworkTimeReady);
}

TEST_F(TimeManagerTest, AFailedRequestIsRepeatedEverySixtySeconds) {
    server.Route(kPath, Reply{500, "down"});
    TimeManager& manager = CreateClock();
    ASSERT_TRUE(WaitForRequests(1));
    // Fifty seconds is too early for a second request; the next fifteen pass the sixty.
    Advance(50);
    EXPECT_EQ(RequestsFor(kPath), 1u);
    Advance(15);
    ASSERT_TRUE(WaitForRequests(2));
    server.Route(kPath, Reply{200, "2026-12-27 12:01:05*a*b*c"});
    Advance(65);
    ASSERT_TRUE(WaitForReady());
    // Two failures and one success, with no extra request between them.
    EXPECT_EQ(RequestsFor(kPath), 3u);
    EXPECT_TRUE(manager.isNetworkTimeReady);
}

TEST_F(TimeManagerTest, AnUnreadableReplyIsTreatedLikeAFailedRequest) {
    // The status is a success but the text holds no date, so the decision has to come from reading
    // the body.
    server.Route(kPath, Reply{200, "<html>maintenance</html>"});
    int got = 0;
    auto connection = TimeManager::notifyNetworkTimeGot.Connect([&] { ++got; });
    engine::log::Capture log;
    TimeManager& manager = CreateClock();
    ASSERT_TRUE(WaitForRequests(1));
    // One more frame lets the clock deal with the reply after the request has finished.
    Frame();
    EXPECT_FALSE(manager.isNetworkTimeReady);
    EXPECT_TRUE(log.Contains("no readable date and time"));
    // Nothing is stored from a bad reply, so the next readable one is still the first and sets the
    // offset.
    EXPECT_FALSE(store.HasKey(TimeManager::kDeltaKey));
    server.Route(kPath, Reply{200, "2026-12-27 12:00:00"});
    Advance(61);
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(got, 1);
}

TEST_F(TimeManagerTest, ASlowServerTimesOutAndIsAskedAgain) {
    server.Route(kPath, Reply{200, "", Reply::Mode::Silent});
    TimeManager& manager = CreateClock();
    // The client gives up after its time-out (2 s here) in real time.
    ASSERT_TRUE(FramesUntil([] { return engine::Http::Outstanding() == 0; }));
    // Running out of time ends the request without making the clock ready; a later request can
    // still do so.
    EXPECT_FALSE(manager.isNetworkTimeReady);
    server.Route(kPath, Reply{200, "2026-12-27 12:00:00"});
    Advance(61);
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(RequestsFor(kPath), 2u);
}

TEST_F(TimeManagerTest, WithoutAServerNothingIsSentAndTheLogSaysSoOnce) {
    // Replaces the loopback address from SetUp with an empty host, which the clock takes as no
    // server.
    engine::Http::Configure({"http", "", 2, 2});
    engine::log::Capture log;
    TimeManager& manager = CreateClock();
    // Long enough for three intervals, so a message repeated at each attempt would be counted more
    // than once.
    Advance(200);
    EXPECT_FALSE(manager.isNetworkTimeReady);
    EXPECT_TRUE(server.Requests().empty());
    int said = 0;
    for (const auto& line : log.Lines())
        said += line.find("no game server is configured") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(TimeManagerTest, ElapsedTimeHelpersMeasureOnTheClock) {
    server.Route(kPath, Reply{200, "", Reply::Mode::Silent});
    TimeManager& manager = CreateClock();
    manager.SetLeftBuidingDeltaTime(2, 5);
    EXPECT_EQ(Utility::GetTime("left_buiding_time_2_5"), manager.dateTime.ticks());
    // Saved and read at the same clock time, so nothing has elapsed.
    EXPECT_EQ(manager.GetLeftBuidingDeltaTime(2, 5), 0);
    Frame(90.0f);
    EXPECT_NEAR(manager.GetLeftBuidingDeltaTime(2, 5), 90.0f, 0.01f);
    Frame(8 * 86400.0f);
    // Eight days are 691200 seconds; the result stops at seven days, 604800.
    EXPECT_EQ(manager.GetLeftBuidingDeltaTime(2, 5), 604800.0f);
    // A pair that was never saved gives 0, the same as one saved just now.
    EXPECT_EQ(manager.GetLeftBuidingDeltaTime(1, 1), 0);

    // While paused the clock refuses to save a start time, so no key appears.
    manager.OnApplicationPause(true);
    manager.SetLeftBuidingDeltaTime(3, 3);
    EXPECT_FALSE(store.HasKey("left_buiding_time_3_3"));

    // -1 means no usable start: none is stored, or, as at the end, it lies in the future.
    EXPECT_EQ(manager.GetDailyTime(), -1);
    Utility::SaveTime("dailyStartTime", manager.dateTime.AddHours(-1));
    // What is left of a day: 86400 - 3600 = 82800 seconds. Once a full day has passed the result
    // stays at 0.
    EXPECT_NEAR(manager.GetDailyTime(), 82800.0f, 0.01f);
    Utility::SaveTime("dailyStartTime", manager.dateTime.AddDays(-2));
    EXPECT_EQ(manager.GetDailyTime(), 0);
    Utility::SaveTime("dailyStartTime", manager.dateTime.AddHours(1));
    EXPECT_EQ(manager.GetDailyTime(), -1);
}
