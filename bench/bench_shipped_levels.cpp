// Reading and dealing the shipped match levels as a level start does: the level file unscrambled and
// parsed, the deal file's first line read, and the deal made. One iteration covers all 260 levels; the
// counters give the median and the slowest level.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "foundation/ciphers/data_util.h"
#include "match/deal_file.h"
#include "match/level_deal.h"
#include "match/level_file.h"

namespace {

constexpr int kLevels = 260;

struct Packed {
    std::vector<std::uint8_t> level;
    std::string deal;
};

std::vector<Packed> LoadAll() {
    std::vector<Packed> all;
    for (int level = 1; level <= kLevels; ++level) {
        Packed packed;
        if (auto bytes = engine::Resources::LoadBytes(fmt::format("LevelsEn/level{:03d}", level)))
            packed.level = *bytes;
        if (auto text = engine::Resources::LoadText(fmt::format("InputEn/level{}", level)))
            packed.deal = *text;
        all.push_back(std::move(packed));
    }
    return all;
}

// One level as a level start reads it: unscramble, parse, read the deal line, deal. False on a fault.
bool ParseAndDeal(const Packed& packed, int level, engine::Random& random, std::string* error) {
    const std::u16string chars = DataUtil::GetEncryptString(packed.level);
    std::string xml(chars.size(), '\0');
    for (std::size_t i = 0; i < chars.size(); ++i)
        xml[i] = static_cast<char>(chars[i]);
    const LevelFileResult file = ParseLevelXml(xml, level, 6);
    if (!file.file) {
        *error = fmt::format("level {}: {}", level, file.error);
        return false;
    }
    const std::vector<int> codes = ReadDealLine(DataUtil::GetEncryptString(packed.deal), 0);
    const LevelDealResult deal = DealLevel(*file.file, level, codes, random);
    benchmark::DoNotOptimize(deal.deal);
    if (!deal.deal) *error = fmt::format("level {}: {}", level, deal.error);
    return deal.deal.has_value();
}

void BM_ParseAndDealShippedLevels(benchmark::State& state) {
    const std::vector<Packed> all = LoadAll();
    engine::Random random;
    random.Seed(1);
    std::vector<double> seconds(kLevels, 0.0);
    for (auto _ : state) {
        for (int level = 1; level <= kLevels; ++level) {
            const auto start = std::chrono::steady_clock::now();
            std::string error;
            if (!ParseAndDeal(all[static_cast<std::size_t>(level - 1)], level, random, &error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            seconds[static_cast<std::size_t>(level - 1)] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    // The median level's time, and the slowest level's.
    std::sort(seconds.begin(), seconds.end());
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["median_level_ms"] = seconds[kLevels / 2] / runs * 1000.0;
    state.counters["slowest_level_ms"] = seconds.back() / runs * 1000.0;
}
BENCHMARK(BM_ParseAndDealShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
