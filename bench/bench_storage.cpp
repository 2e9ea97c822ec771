// The preference stores: a set, a get, a burst of 500 sets (a frame that saves a lot), a string set.
// SqliteStore files go to $CORVANE_BENCH_DIR if set (put it on the disk the game's data folder is on),
// else the system temp folder. "Sqlite" is SqliteStore with its defaults (WAL, synchronous=NORMAL, exclusive
// locking); "SqliteShared" with Locking::Shared; "SqliteFull" with Durability::PowerLoss (synchronous=FULL:
// an fsync per set).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/memory_store.h"
#include "engine/storage/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
  public:
    BenchDir() {
        const char* env = std::getenv("CORVANE_BENCH_DIR");
        fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
        std::string pattern = (base / "corvane-bench-storage-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

enum Kind { kMemory, kSqlite, kSqliteShared, kSqliteFull };

struct Fixture {
    explicit Fixture(Kind kind) {
        if (kind == kMemory) {
            store = std::make_unique<engine::MemoryStore>();
            return;
        }
        engine::SqliteStore::Options options;
        if (kind == kSqliteFull) options.durability = engine::SqliteStore::Durability::PowerLoss;
        if (kind == kSqliteShared) options.locking = engine::SqliteStore::Locking::Shared;
        store = engine::SqliteStore::Open(dir.Path() / "prefs.db", options);
    }
    BenchDir dir;
    std::unique_ptr<engine::PreferenceStore> store;
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back("Bench.Key" + std::to_string(i));
    return keys;
}

// Reports a benchmark whose sets failed (a failed set is cheap and would flatter the numbers).
void CheckNoFailures(benchmark::State& state, const Fixture& f) {
    if (auto* sqlite = dynamic_cast<engine::SqliteStore*>(f.store.get());
        sqlite && sqlite->FailureCount() > 0) {
        state.SkipWithError("sets failed");
    }
}

bool Ready(benchmark::State& state, const Fixture& f) {
    if (f.store) return true;
    state.SkipWithError("cannot open the store");
    return false;
}

void SetInt(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    if (!Ready(state, f)) return;
    const auto keys = Keys(64);  // a realistic store: a few dozen keys, rewritten
    int i = 0;
    for (auto _ : state) {
        f.store->SetInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    CheckNoFailures(state, f);
}

void GetInt(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    if (!Ready(state, f)) return;
    const auto keys = Keys(64);
    for (std::size_t k = 0; k < keys.size(); ++k)
        f.store->SetInt(keys[k], static_cast<int>(k));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store->GetInt(keys[i % keys.size()], -1));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    CheckNoFailures(state, f);
}

// One iteration: 500 sets of distinct keys, as a frame that saves a whole board would.
void Burst500SetInt(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    if (!Ready(state, f)) return;
    const auto keys = Keys(500);
    int round = 0;
    for (auto _ : state) {
        for (const auto& key : keys)
            f.store->SetInt(key, round);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * 500);
    CheckNoFailures(state, f);
}

// The same bursts with a pause between them, as frames that save now and then: the checkpoint runs in
// the pause, on the store's own thread, and not in a set.
void Burst500SetIntThenPause(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    if (!Ready(state, f)) return;
    const auto keys = Keys(500);
    int round = 0;
    for (auto _ : state) {
        for (const auto& key : keys)
            f.store->SetInt(key, round);
        ++round;
        state.PauseTiming();
        std::this_thread::sleep_for(engine::SqliteStore::kIdleCheckpointDelay * 3);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
    CheckNoFailures(state, f);
}

void SetString(benchmark::State& state, Kind kind) {
    Fixture f(kind);
    if (!Ready(state, f)) return;
    const auto keys = Keys(64);
    // Each set changes the value: SQLite writes nothing for an update that leaves the row as it was.
    std::vector<std::string> values;
    for (int v = 0; v < 7; ++v) {
        values.push_back("{\"deck\":\"classic\",\"back\":\"blue\",\"sound\":true,\"speed\":1." +
                         std::to_string(v) + "}");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        f.store->SetString(keys[i % keys.size()], values[i % values.size()]);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    CheckNoFailures(state, f);
}

void Open(benchmark::State& state) {
    BenchDir dir;
    const fs::path path = dir.Path() / "prefs.db";
    {
        auto store = engine::SqliteStore::Open(path);
        if (!store) {
            state.SkipWithError("cannot open the store");
            return;
        }
        const auto keys = Keys(200);
        for (const auto& key : keys)
            store->SetString(key, "some value of a typical size");
    }
    for (auto _ : state) {
        auto store = engine::SqliteStore::Open(path);
        benchmark::DoNotOptimize(store.get());
    }
}

}  // namespace

BENCHMARK_CAPTURE(SetInt, Memory, kMemory);
BENCHMARK_CAPTURE(SetInt, Sqlite, kSqlite);
BENCHMARK_CAPTURE(SetInt, SqliteShared, kSqliteShared);
BENCHMARK_CAPTURE(SetInt, SqliteFull, kSqliteFull);
BENCHMARK_CAPTURE(GetInt, Memory, kMemory);
BENCHMARK_CAPTURE(GetInt, Sqlite, kSqlite);
BENCHMARK_CAPTURE(GetInt, SqliteShared, kSqliteShared);
BENCHMARK_CAPTURE(Burst500SetInt, Memory, kMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Burst500SetInt, Sqlite, kSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Burst500SetInt, SqliteShared, kSqliteShared)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Burst500SetInt, SqliteFull, kSqliteFull)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Burst500SetIntThenPause, Sqlite, kSqlite)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(Burst500SetIntThenPause, SqliteShared, kSqliteShared)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(SetString, Memory, kMemory);
BENCHMARK_CAPTURE(SetString, Sqlite, kSqlite);
BENCHMARK_CAPTURE(SetString, SqliteShared, kSqliteShared);
// Opening a 200-key store: open, WAL, integrity_check, schema check, statements.
BENCHMARK(Open)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
