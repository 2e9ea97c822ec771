/*
 * Turns a range of level numbers into files on disk: worker threads take levels from a shared
 * counter, design each one, write its plain level, deal and solution files, then pack the level
 * and deal texts into the asset folders. A level that fails at any step is reported and skipped
 * while the others go on. The main thread joins the workers before it reads the results they
 * share, then assembles the summary table.
 */
#include "tools/levelgen/level_writer.h"

#include <fmt/format.h>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "tools/levelgen/level_design.h"
#include "tools/packer/packer.h"

namespace levelgen {

namespace {

// Binary mode keeps line ends as given, so the bytes are the same on each platform; an existing
// file is replaced.
bool WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

// False when either the conversion or the write fails; the converter gets `error` to fill, and
// nothing is written if it returns no result.
bool Pack(packer::Kind kind, const std::string& plain, const std::filesystem::path& path,
          std::string* error) {
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    const auto packed = packer::Convert(kind, packer::Direction::Pack, bytes, error);
    if (!packed) return false;
    return WriteFile(path, std::string(packed->begin(), packed->end()));
}

// Counts kinds by code and lists them in code order, not table order: {13, 6, 1, 6} gives "2
// spade, 1 bandage". Codes 1 and 10 have no name and are left out, as are codes outside 0..18;
// with nothing to list the result is "-".
std::string FeatureSummary(const std::vector<int>& kinds) {
    static constexpr const char* kNames[19] = {
        "blank", "",     "upper",    "lower",    "remover",     "letter",     "spade",
        "heart", "club", "diamond",  "",         "red-remover", "red-letter", "bandage",
        "moss",  "vine", "red-moss", "red-vine", "leaves"};
    std::vector<int> counts(19, 0);
    for (const int kind : kinds)
        if (kind >= 0 && kind < 19) ++counts[static_cast<std::size_t>(kind)];
    std::string out;
    for (int kind = 0; kind < 19; ++kind)
        if (kind != 1 && kind != 10 && counts[static_cast<std::size_t>(kind)] > 0)
            out += fmt::format("{}{} {}", out.empty() ? "" : ", ", counts[static_cast<std::size_t>(kind)],
                               kNames[kind]);
    return out.empty() ? "-" : out;
}

}  // namespace

OutputDirs DirsUnder(const std::filesystem::path& root) {
    return {root / "tools/levelgen/plain/Levels",
            root / "tools/levelgen/plain/Input",
            root / "tools/levelgen/solutions",
            root / "tools/levelgen/plain/summary.tsv",
            root / "assets/LevelsEn",
            root / "assets/InputEn"};
}

GenerateReport GenerateLevels(const OutputDirs& dirs, std::uint64_t seed, int first, int last, int threads) {
    GenerateReport report;
    for (const auto& dir :
         {dirs.plainLevels, dirs.plainDeals, dirs.solutions, dirs.packedLevels, dirs.packedDeals})
        std::filesystem::create_directories(dir);
    std::filesystem::create_directories(dirs.summary.parent_path());

    const int count = last - first + 1;
    // One slot per level, sized before the threads start, so workers write to different elements
    // without a lock and the table comes out in level order whichever thread finishes first. A
    // reversed range gives no slots and no work.
    std::vector<std::string> summaryLines(static_cast<std::size_t>(std::max(0, count)));
    std::mutex mutex;
    std::atomic<int> next{first};
    std::atomic<long> nodes{0};
    const auto work = [&] {
        // The atomic increment hands each level to exactly one worker; the counter may run past
        // `last`, which ends the loop.
        for (int level = next++; level <= last; level = next++) {
            std::string error;
            const LevelDesign design = DesignLevel(level, seed, &error);
            // The lock is needed because workers share the error list; messages therefore land in
            // order of failure, not of level.
            const auto fail = [&](const std::string& why) {
                std::lock_guard lock(mutex);
                report.errors.push_back(why);
            };
            if (!error.empty()) {
                fail(error);
                continue;
            }
            nodes += design.solverNodes;
            const LevelTexts texts = WriteLevel(design);
            std::string packError;
            if (!WriteFile(dirs.plainLevels / LevelFileName(level), texts.levelXml) ||
                !WriteFile(dirs.plainDeals / DealFileName(level), texts.dealText) ||
                !WriteFile(dirs.solutions / SolutionFileName(level), texts.solution)) {
                fail(fmt::format("level {}: a plain file cannot be written", level));
                continue;
            }
            if (!Pack(packer::Kind::Level, texts.levelXml, dirs.packedLevels / LevelFileName(level),
                      &packError) ||
                !Pack(packer::Kind::Deal, texts.dealText, dirs.packedDeals / DealFileName(level),
                      &packError)) {
                fail(fmt::format("level {}: cannot be packed: {}", level, packError));
                continue;
            }
            const int ranked = RankedRows(design.kindCodes);
            // A deal holds the codes for the ranked table rows plus the stock, so 50 codes with 30
            // ranked rows leave a stock of 20.
            const int stock = static_cast<int>(design.deals.front().size()) - ranked;
            // With first = 5, level 7 fills slot 2. A failed level never gets here, so its slot
            // stays empty and adds no row.
            summaryLines[static_cast<std::size_t>(level - first)] =
                fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:.2f}\t{}/{}/{}\t{}\t{}\n", level, design.layout.name,
                            design.layout.places.size(), stock, design.turnovers, design.ranks.size(),
                            design.layout.scale, design.stars[0], design.stars[1], design.stars[2],
                            design.solverNodes, FeatureSummary(design.kindCodes));
        }
    };
    std::vector<std::thread> pool;
    // At least one worker runs even if `threads` is zero or negative.
    for (int t = 0; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    for (auto& thread : pool)
        thread.join();
    report.solverNodes = nodes;

    std::string summary =
        "level\tshape\ttable\tstock\tturnovers\tranks\tscale\tstars\tsolver positions\tspecials\n";
    for (const std::string& line : summaryLines)
        summary += line;
    // A partial run leaves the existing summary alone, since its rows would replace the full
    // table.
    if (first == 1 && last == kLevelCount && !WriteFile(dirs.summary, summary))
        report.errors.push_back("the summary cannot be written");
    return report;
}

}  // namespace levelgen
