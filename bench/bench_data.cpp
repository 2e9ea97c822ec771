// The player's data over the SQLite preference store: the writes of a won level (its stars, and one more
// win for every PassCount<j> from 0 up to the level: up to 501 writes at level 500), and the values the
// level-scene menu reads when it is shown. Files go to $CORVANE_BENCH_DIR if set, else the temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/device_clock.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"

namespace {

namespace fs = std::filesystem;

class PlayerDataOnDisk {
  public:
    PlayerDataOnDisk() {
        const char* env = std::getenv("CORVANE_BENCH_DIR");
        const fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
        std::string pattern = (base / "corvane-bench-data-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        store_ = engine::SqliteStore::Open(folder_ / "prefs.db");
        engine::PlayerPrefs::Install(store_.get());
        // The won level logs its stars; the figures are of the store, not of the console.
        engine::log::SetLevel(engine::log::Level::Off);
    }
    ~PlayerDataOnDisk() {
        engine::PlayerPrefs::Install(nullptr);
        store_.reset();
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    bool ok() const { return store_ != nullptr; }

  private:
    fs::path folder_;
    std::unique_ptr<engine::SqliteStore> store_;
};

void BM_WonLevel(benchmark::State& state) {
    PlayerDataOnDisk data;
    if (!data.ok()) return state.SkipWithError("the store could not be opened");
    const int level = static_cast<int>(state.range(0));
    LevelDataManager& progress = LevelDataManager::Instance();
    for (auto _ : state) {
        progress.SetLevelStarCount(level, 3);
        progress.AddOneLevelWinTimes(level);
        for (int j = 0; j <= level; ++j)
            DataManager::ChangePassCount(j, 1);
    }
    state.SetItemsProcessed(state.iterations() * (level + 1));
}
BENCHMARK(BM_WonLevel)->Arg(1)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_MenuRead(benchmark::State& state) {
    PlayerDataOnDisk data;
    if (!data.ok()) return state.SkipWithError("the store could not be opened");
    LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
    progress.SetOpenLevelsCount(120);
    DataManager::ChangeGoldCount(5000);
    for (int i = 0; i < 7; ++i)
        DataManager::ChangeToolCount(i, 3);
    DataManager::SetLevelBoxTime(30);
    for (auto _ : state) {
        int sum = DataManager::GetGoldCount() + DataManager::GetUnDoCount();
        for (int i = 0; i < 7; ++i)
            sum += DataManager::GetToolCount(i) + (DataManager::IsToolLocked(i) ? 1 : 0);
        const int open = progress.OpenLevelsCount();
        sum += progress.GetLevelStarCount(open - 1) + (progress.IsStarCollected(open - 1) ? 1 : 0);
        sum += DataManager::GetVideoCount() + DataManager::GetStarBonusStarCount();
        sum += DataManager::GetPiggyBankGoldCount() + (DataManager::ShowPiggyBank() ? 1 : 0);
        sum += DataManager::GetLevelBoxIndex() + DataManager::GetLevelBoxTime();
        sum += static_cast<int>(DataManager::GetTaskType()) + DataManager::GetTaskCount();
        sum += (DataManager::GetAdsClose() ? 1 : 0) + DataManager::GetBuyGoldCount();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MenuRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
