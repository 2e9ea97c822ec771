#pragma once
// The first start killed at random moments: the game is started on an empty data folder and killed with
// SIGKILL, most often while it writes a new player's first values, sometimes at any moment of the start.
// After each kill the store holds all of those values or none of them, and a later start completes them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/storage/memory_store.h"
#include "engine/storage/sqlite_store.h"
#include "tests/app/game_process.h"
#include "tests/support/headless_world.h"

namespace app_test {

// Notes the keys written inside the outermost transaction.
class TransactionKeys final : public engine::PreferenceStore {
  public:
    int GetInt(std::string_view k, int d) const override { return inner_.GetInt(k, d); }
    void SetInt(std::string_view k, int v) override { Note(k), inner_.SetInt(k, v); }
    float GetFloat(std::string_view k, float d) const override { return inner_.GetFloat(k, d); }
    void SetFloat(std::string_view k, float v) override { Note(k), inner_.SetFloat(k, v); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return inner_.GetString(k, d);
    }
    void SetString(std::string_view k, std::string_view v) override { Note(k), inner_.SetString(k, v); }
    bool HasKey(std::string_view k) const override { return inner_.HasKey(k); }
    void DeleteKey(std::string_view k) override { Note(k), inner_.DeleteKey(k); }
    void DeleteAll() override { inner_.DeleteAll(); }
    void BeginTransaction() override { ++depth_; }
    void CommitTransaction() override { --depth_; }

    std::set<std::string> keys;

  private:
    void Note(std::string_view k) {
        if (depth_ > 0) keys.emplace(k);
    }
    engine::MemoryStore inner_;
    int depth_ = 0;
};

// The keys a first start writes as one, as the real scene writes them.
inline std::set<std::string> FirstRunKeys() {
    TransactionKeys recorder;
    testing_support::HeadlessWorld::Options options;
    options.store = &recorder;
    testing_support::HeadlessWorld world(options);
    world.Start();
    return recorder.keys;
}

inline long long FileSize(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

struct KillTally {
    int kills = 0;
    int allValues = 0;  // kills after which the store held every first value
    int noValues = 0;   // kills after which it held none
};

// One start on dataDir killed at a random moment; checks the store and counts what it held.
inline void KillOneFirstStart(const std::filesystem::path& dataDir, const std::set<std::string>& firstKeys,
                              std::mt19937& random, KillTally& tally) {
    using Clock = std::chrono::steady_clock;
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir);
    const auto wal = dataDir / "prefs.db-wal";
    GameProcess game({"--headless", "--data-dir", dataDir.string(), "--advance", "0.5"},
                     dataDir.parent_path());
    ASSERT_TRUE(game.started());
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(60);
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        // Anywhere in the start.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2500000)(random)));
    } else {
        // While the first values are written: the store's WAL grows once when it is made, stays still
        // while the scene is built, and grows again when the start-up writes.
        long long made = -1;
        auto stillSince = Clock::now();
        while (game.Running() && Clock::now() < deadline) {
            const long long size = FileSize(wal);
            if (size != made) {
                if (made > 0 && Clock::now() - stillSince > std::chrono::milliseconds(200)) break;
                made = size;
                stillSince = Clock::now();
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    }
    if (!game.Running()) {
        // The start ended before the kill: nothing to check that a whole start does not.
        return;
    }
    game.Kill();
    ++tally.kills;

    auto store = engine::SqliteStore::Open(dataDir / "prefs.db");
    ASSERT_NE(store, nullptr);
    std::set<std::string> missing, present;
    for (const auto& key : firstKeys)
        (store->HasKey(key) ? present : missing).insert(key);
    if (store->HasKey("First")) {
        EXPECT_TRUE(missing.empty()) << "\"First\" is stored but " << missing.size() << " of the "
                                     << firstKeys.size() << " first values are not, e.g. "
                                     << *missing.begin();
        ++tally.allValues;
    } else {
        EXPECT_TRUE(present.empty()) << present.size() << " first values are stored without \"First\", e.g. "
                                     << *present.begin();
        ++tally.noValues;
    }
}

// Kills `kills` first starts, then lets the last killed store start whole and checks it holds them all.
inline void KillFirstStarts(int kills, unsigned seed) {
    const std::set<std::string> firstKeys = FirstRunKeys();
    ASSERT_GE(firstKeys.size(), 40u);
    ASSERT_TRUE(firstKeys.count("First"));
    ScratchDir scratch;
    const auto dataDir = scratch / "data";
    std::mt19937 random(seed);
    KillTally tally;
    for (int attempt = 0; tally.kills < kills && attempt < kills * 3; ++attempt) {
        KillOneFirstStart(dataDir, firstKeys, random, tally);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) break;
    }
    EXPECT_EQ(tally.kills, kills);
    std::printf("%d kills: %d left every first value, %d none\n", tally.kills, tally.allValues,
                tally.noValues);

    const RunResult whole = RunGame({"--headless", "--data-dir", dataDir.string()}, scratch.Path());
    ASSERT_EQ(whole.status, 0) << whole.err;
    auto store = engine::SqliteStore::Open(dataDir / "prefs.db");
    ASSERT_NE(store, nullptr);
    for (const auto& key : firstKeys)
        EXPECT_TRUE(store->HasKey(key)) << key;
}

}  // namespace app_test
