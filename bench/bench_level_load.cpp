// Reading and dealing one match level from its packed files, as a level start does: the level file
// unscrambled and parsed (two levels in turn, so the kept copy never serves), the deal file read for this
// play, and the table and stock records made. The level is a full one: 99 table rows of mixed kinds over a
// 147-card stock.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/ciphers/data_util.h"
#include "match/level_data_cv.h"

namespace {

namespace fs = std::filesystem;

std::string FullLevelXml() {
    std::string rows = "0,0,0,0,0,2,0,";
    const int kinds[] = {1, 1, 2, 3, 13, 14, 15, 18, 4, 5, 1, 6};
    for (int i = 0; i < 99; ++i)
        rows += std::to_string(kinds[i % 12]) + ",0,0," + std::to_string(600 + (i % 7) * 40) + "," +
                std::to_string(-60 + (i % 11) * 80) + "," + std::to_string((i % 5) * 3) + ",0,";
    rows += "0,0,0,0,0,0,0,";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n<LevelData>" + rows +
           "</LevelData>\n<StageData>0,0,0,3,0,0,0,0,0,1500,3000,4500,0,4</StageData>\n"
           "<GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0</GenData>\n<PreData>230</PreData>\n"
           "<GuideStep>0</GuideStep>\n<LeavesLayer>2</LeavesLayer>\n</Root>\n";
}

class PackedLevel {
  public:
    PackedLevel(int level, bool withDealList) {
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-level-XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
        engine::Resources::SetRoot(root_);
        engine::PlayerPrefs::Install(&store_);
        engine::log::SetLevel(std::getenv("CORVANE_BENCH_LOG") ? engine::log::Level::Info
                                                               : engine::log::Level::Off);
        const std::string xml = FullLevelXml();
        const std::u16string chars =
            DataUtil::GetEncryptString(std::vector<std::uint8_t>(xml.begin(), xml.end()));
        // The same level under two numbers, so that every round reads its file.
        for (const int number : {level, level + 1}) {
            Write(LevelDataCV::LevelResourceName(number) + ".xml", std::string(chars.begin(), chars.end()));
            if (!withDealList) continue;
            std::string line = "{666,\t";
            for (int i = 0; i < 230; ++i)
                line += std::to_string(1 + (i * 7) % 52) + ", ";
            Write(LevelDataCV::DealResourceName(number) + ".txt", DataUtil::GetEncryptString(line + "},\n"));
        }
    }
    ~PackedLevel() {
        engine::PlayerPrefs::Install(nullptr);
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

  private:
    void Write(const std::string& name, const std::string& content) {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary) << content;
    }
    fs::path root_;
    engine::MemoryStore store_;
};

void BM_ParseAndDealLevel(benchmark::State& state) {
    const bool withDealList = state.range(0) == 1;
    const int level = withDealList ? 200 : 210;
    PackedLevel packed(level, withDealList);
    LevelDataCV& data = LevelDataCV::Instance();
    int round = 0;
    for (auto _ : state) {
        if (!data.GenarateLevelData(level + round++ % 2)) {
            state.SkipWithError("the level is broken");
            break;
        }
        benchmark::DoNotOptimize(data.handCardList.data());
    }
}
BENCHMARK(BM_ParseAndDealLevel)->Arg(0)->Arg(1)->ArgNames({"deal_list"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
