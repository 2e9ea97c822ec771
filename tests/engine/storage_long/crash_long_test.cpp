// A returned set survives SIGKILL: 1000 kills in all (ctest label "long": `make test-long`), in ten test
// cases of 100 kills each, so ctest can run them side by side; each case has its own store file.
#include <random>

#include "tests/engine/storage/crash_harness.h"

class SqliteStoreCrashLong : public ::testing::TestWithParam<int> {};

TEST_P(SqliteStoreCrashLong, EveryReportedSetSurvives100Kills) {
    // Odd runs open the store with Locking::Shared (the -shm index), even ones with the default.
    storage_test::RunCrashTest(100, storage_test::CrashSeed(std::random_device{}()) + GetParam(),
                               GetParam() % 2 == 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, SqliteStoreCrashLong, ::testing::Range(0, 10));
