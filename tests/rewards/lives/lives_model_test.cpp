/*
 * Checks how lives are spent, refilled, capped and stored, against a clock and a store that the
 * test controls. The fixture installs both before a test first calls LivesModel::Instance(),
 * because the model loads its state when it is made. A running refill is stored as a reference
 * time in ticks, with "0" for no refill, and each 1800 seconds since that time are worth one life.
 * Most checks therefore compare three views of one state: the count, the seconds passed in the
 * current interval and the stored reference.
 */
#include "rewards/lives/lives_model.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"

namespace {

const engine::DateTime kStart{2026, 12, 27, 12, 0, 0};

// Every test runs in its own process, so the model is made fresh from what a test stores first.
class Lives : public ::testing::Test {
  protected:
    Lives() {
        engine::PlayerPrefs::Install(&store);
        engine::DeviceClock::Install(&clock);
    }
    // This body runs before the members are destroyed, so the global pointers are cleared while
    // the clock and the store still exist.
    ~Lives() override {
        engine::DeviceClock::Install(nullptr);
        engine::PlayerPrefs::Install(nullptr);
    }

    // What the game stored when it last closed with a refill running.
    void StoreRunningRefill(int lives, engine::DateTime reference) {
        store.SetInt("current_lives", lives);
        store.SetString("lives_last_used_time", std::to_string(reference.ticks()));
    }
    // The fallback "missing" keeps a key that was never written apart from a stored "0", which
    // means that no refill runs.
    std::string Reference() const { return store.GetString("lives_last_used_time", "missing"); }
    static std::string TicksOf(engine::DateTime t) { return std::to_string(t.ticks()); }

    engine::log::Capture log;
    engine::MemoryStore store;
    engine::TestDeviceClock clock{kStart};
};

TEST_F(Lives, FirstRunIsFullWithNoRefill) {
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.MaxLives(), 5);
    EXPECT_EQ(lives.CurrentLives(), 5);
    // -1 means that no refill is running; 0 would mean that one has just begun.
    EXPECT_EQ(lives.PassedSeconds(), -1);
    EXPECT_EQ(lives.GetLivesLastUsedTime(), 0);
    EXPECT_EQ(store.GetInt("current_lives", -1), 5);
}

TEST_F(Lives, ALifeComesBackAfterEachIntervalUpToTheMaximum) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    EXPECT_EQ(Reference(), TicksOf(kStart));
    EXPECT_EQ(lives.PassedSeconds(), 0);

    // One second short of the interval gives nothing; the next second gives the life and, at the
    // maximum, stops the refill.
    clock.Advance(1799);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.PassedSeconds(), 1799);
    clock.Advance(1);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.PassedSeconds(), -1);
    EXPECT_EQ(Reference(), "0");

    // Time spent at the maximum is not saved up: three more intervals leave 5 lives, not 8.
    clock.Advance(3 * 1800);
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST_F(Lives, ASecondLifeTakenKeepsTheRunningInterval) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    clock.Advance(600);
    ASSERT_TRUE(lives.SubtracALife());
    // The second loss must not move the reference, or the 600 seconds already waited would be
    // lost.
    EXPECT_EQ(Reference(), TicksOf(kStart));
    EXPECT_EQ(lives.PassedSeconds(), 600);

    // 600 + 1200 completes the first interval, so 3 lives become 4. One is still absent, so the
    // reference moves on by exactly 1800 seconds instead of being cleared.
    clock.Advance(1200);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.PassedSeconds(), 0);
    EXPECT_EQ(Reference(), TicksOf(kStart.AddSeconds(1800)));
    clock.Advance(1800);
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST_F(Lives, TicksMoreOftenThanOnceASecondDoNotSpeedTheRefillUp) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    // If each call counted as a second, 4000 calls would complete two intervals. The clock has not
    // moved, so nothing may be credited.
    for (int i = 0; i < 4000; ++i)
        lives.TimePassOneSeconds();
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.PassedSeconds(), 0);
}

TEST_F(Lives, AStartAfterAnAbsenceCreditsWholeIntervalsAndKeepsTheRemainder) {
    // 45 minutes are 2700 seconds: one life and 900 seconds left over, which puts the new
    // reference 15 minutes before the start.
    StoreRunningRefill(3, kStart.AddMinutes(-45));
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.PassedSeconds(), 900);
    EXPECT_EQ(Reference(), TicksOf(kStart.AddMinutes(-15)));

    // 900 + 1200 passes the 1800 mark and fills the lives; the 300 seconds over are dropped
    // because nothing is left to refill.
    clock.Advance(20 * 60);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(Reference(), "0");
}

TEST_F(Lives, AStartAfterAMonthAwayIsFull) {
    // Thirty days hold 1440 intervals, so the credit has to be capped at the maximum.
    StoreRunningRefill(0, kStart.AddDays(-30));
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.PassedSeconds(), -1);
    EXPECT_EQ(Reference(), "0");
}

TEST_F(Lives, AClockSetBackRestartsTheIntervalFromTheNewNow) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    clock.Advance(600);
    // With the old reference kept, the next life would be five and a half hours away. Restarting
    // gives up the 600 seconds waited but limits the wait to one interval.
    const engine::DateTime setBack = kStart.AddHours(-5);
    clock.SetNow(setBack);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.PassedSeconds(), 0);
    EXPECT_EQ(Reference(), TicksOf(setBack));

    clock.Advance(1800);
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST_F(Lives, AStartWithTheClockBeforeTheReferenceGoesOnFromNow) {
    // The reference lies a day in the future when the model loads, so it is replaced by the
    // present and the two lives are kept.
    StoreRunningRefill(2, kStart.AddDays(1));
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.CurrentLives(), 2);
    EXPECT_EQ(lives.PassedSeconds(), 0);
    EXPECT_EQ(Reference(), TicksOf(kStart));
    clock.Advance(2 * 1800);
    EXPECT_EQ(lives.CurrentLives(), 4);
}

TEST_F(Lives, NoLifeIsTakenAtZero) {
    StoreRunningRefill(0, kStart);
    LivesModel& lives = LivesModel::Instance();
    EXPECT_FALSE(lives.SubtracALife());
    EXPECT_EQ(lives.CurrentLives(), 0);
    EXPECT_EQ(Reference(), TicksOf(kStart));
}

TEST_F(Lives, AnUnlimitedPeriodMakesLivesFreeUntilItsEnd) {
    LivesModel& lives = LivesModel::Instance();
    lives.AddUnlimitedLivesTime(7200);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 7200);
    EXPECT_EQ(lives.GetUnlimitedEndTime(), kStart.AddSeconds(7200).ticks());
    // False means here that no life was taken although five are held; at zero lives the result is
    // the same, so it does not tell the two cases apart.
    EXPECT_FALSE(lives.SubtracALife());
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.GetLivesLastUsedTime(), 0);

    clock.Advance(3600);
    lives.AddUnlimitedLivesTime(21600);  // a purchase lengthens the running period
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 3600 + 21600);

    // This lands exactly on the end, which no longer belongs to the period, so the next loss costs
    // a life again.
    clock.Advance(3600 + 21600);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 0);
    EXPECT_TRUE(lives.SubtracALife());
    EXPECT_EQ(lives.CurrentLives(), 4);

    clock.Advance(600);
    lives.AddUnlimitedLivesTime(43200);  // after its end, a new period starts from now
    EXPECT_EQ(lives.GetUnlimitedEndTime(), clock.Now().AddSeconds(43200).ticks());
}

TEST_F(Lives, RaisingTheMaximumFillsToItAndStopsAtEight) {
    store.SetInt("max_lives", 7);
    StoreRunningRefill(3, kStart);
    LivesModel& lives = LivesModel::Instance();
    // The raise from 7 to 8 also fills the count from 3 to 8, which ends the running refill.
    lives.AddMaxLives();
    EXPECT_EQ(lives.MaxLives(), 8);
    EXPECT_EQ(lives.CurrentLives(), 8);
    EXPECT_EQ(Reference(), "0");
    EXPECT_EQ(store.GetInt("max_lives", 0), 8);

    lives.AddMaxLives();
    EXPECT_EQ(lives.MaxLives(), 8);
    EXPECT_EQ(lives.CurrentLives(), 8);
}

TEST_F(Lives, AddedLivesStopAtTheMaximumAndBadAmountsAreRefused) {
    StoreRunningRefill(1, kStart);
    LivesModel& lives = LivesModel::Instance();
    lives.AddLives(2);
    EXPECT_EQ(lives.CurrentLives(), 3);
    // Three lives are still below the maximum, so the interval that was running goes on
    // undisturbed.
    EXPECT_EQ(Reference(), TicksOf(kStart));

    lives.AddLives(-2);
    lives.AddUnlimitedLivesTime(0);
    EXPECT_EQ(lives.CurrentLives(), 3);
    EXPECT_EQ(lives.GetUnlimitedEndTime(), 0);
    EXPECT_TRUE(log.Contains("cannot add -2 lives"));
    EXPECT_TRUE(log.Contains("cannot add 0 s"));

    lives.AddLives(1'000'000'000);
    // Five lives plus this amount would overflow a 32-bit int, so the cap must not rest on a plain
    // sum.
    lives.AddLives(2'147'483'647);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.PassedSeconds(), -1);
    EXPECT_EQ(Reference(), "0");
}

TEST_F(Lives, DamagedStoredValuesAreLoggedAndKeptInRange) {
    store.SetInt("max_lives", 50);
    StoreRunningRefill(-4, kStart);
    LivesModel& lives = LivesModel::Instance();
    // A maximum out of range falls back to the default 5, not to the upper limit of 8, while a
    // negative count is raised to 0.
    EXPECT_EQ(lives.MaxLives(), 5);
    EXPECT_EQ(lives.CurrentLives(), 0);
    EXPECT_TRUE(log.Contains("stored maximum 50"));
    EXPECT_TRUE(log.Contains("stored lives -4"));
    // The corrected count still refills from the stored reference, so one interval brings the
    // first life.
    clock.Advance(1800);
    EXPECT_EQ(lives.CurrentLives(), 1);
}

TEST_F(Lives, LivesSetBelowTheMaximumRefillAndSetToItStopTheRefill) {
    LivesModel& lives = LivesModel::Instance();
    lives.SetCurrentLives(0);
    EXPECT_EQ(lives.PassedSeconds(), 0);
    // Two intervals since the count was set to 0, which itself started the refill.
    clock.Advance(3600);
    EXPECT_EQ(lives.CurrentLives(), 2);

    lives.SetCurrentLives(9);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.PassedSeconds(), -1);
    EXPECT_EQ(Reference(), "0");
    EXPECT_TRUE(log.Contains("9 lives are not 0 to 5"));
}

TEST_F(Lives, BonusLivesAreKeptApart) {
    LivesModel& lives = LivesModel::Instance();
    EXPECT_EQ(lives.BonusLives(), 0);
    lives.SetBonusLives(3);
    // Bonus lives have a key of their own and do not raise the current count, which stays at 5.
    EXPECT_EQ(store.GetInt("bonus_lives", 0), 3);
    EXPECT_EQ(lives.CurrentLives(), 5);
}

TEST_F(Lives, ChangesAreAnnouncedAndRefusalsAreNot) {
    LivesModel& lives = LivesModel::Instance();
    int changes = 0;
    const engine::Connection connection = LivesModel::OnLivesChange.Connect([&] { ++changes; });

    ASSERT_TRUE(lives.SubtracALife());
    EXPECT_EQ(changes, 1);
    clock.Advance(1800);
    // This tick finds the interval complete on the clock and announces the credited life once.
    lives.TimePassOneSeconds();
    EXPECT_EQ(changes, 2);
    lives.TimePassOneSeconds();  // full: nothing to credit
    EXPECT_EQ(changes, 2);

    lives.AddUnlimitedLivesTime(7200);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(lives.SubtracALife());
    lives.AddLives(-1);
    // The count stays at 3: neither the loss refused during the unlimited period nor the negative
    // amount is announced.
    EXPECT_EQ(changes, 3);
}

}  // namespace
