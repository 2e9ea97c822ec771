// A returned set survives SIGKILL: the short run (the long one, 1000 kills, is in tests/engine/storage_long).
#include <random>

#include "tests/engine/storage/crash_harness.h"

TEST(SqliteStoreCrash, EveryReportedSetSurvives25Kills) {
    storage_test::RunCrashTest(25, storage_test::CrashSeed(std::random_device{}()));
}
