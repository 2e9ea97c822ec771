// corvane_levelgen [--root DIR] [--seed N] [--levels FIRST-LAST] [--threads N]
// Designs the match levels, proves every fixed deal with the solver and writes the plain files, the
// solutions and the packed LevelsEn/ and InputEn/ files under DIR (the source tree by default).
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/levelgen/level_design.h"
#include "tools/levelgen/level_writer.h"

// Returns 2 for a bad command line, 1 when the report holds errors and 0 otherwise.
int main(int argc, char** argv) {
    std::filesystem::path root = ".";
    std::uint64_t seed = levelgen::kDefaultSeed;
    int first = 1, last = levelgen::kLevelCount, threads = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Options come as a name and a value, so a last word without a partner stops the run
        // before its name is looked at; even an unknown option is reported there as needing a
        // value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "corvane_levelgen: %s needs a value\n", argv[i]);
            return 2;
        }
        // This second step of i leaves the option's name at argv[i - 1], where the message for an
        // unknown option reads it.
        const std::string value = argv[++i];
        try {
            if (arg == "--root") {
                root = value;
            } else if (arg == "--seed") {
                seed = std::stoull(value);
            } else if (arg == "--threads") {
                threads = std::stoi(value);
            } else if (arg == "--levels") {
                // "5-9" gives first 5 and last 9; "7" has no dash, so substr takes the whole text
                // and last follows first.
                const auto dash = value.find('-');
                first = std::stoi(value.substr(0, dash));
                last = dash == std::string::npos ? first : std::stoi(value.substr(dash + 1));
            } else {
                std::fprintf(stderr, "corvane_levelgen: unknown option %s\n", argv[i - 1]);
                return 2;
            }
        } catch (const std::exception&) {
            // A number too large for its type throws as well and gets this same message.
            std::fprintf(stderr, "corvane_levelgen: %s is not a number\n", value.c_str());
            return 2;
        }
    }
    // Tested after the loop, when both ends are final.
    if (first < 1 || last > levelgen::kLevelCount || first > last) {
        std::fprintf(stderr, "corvane_levelgen: levels must lie in 1-%d\n", levelgen::kLevelCount);
        return 2;
    }
    const levelgen::GenerateReport report =
        levelgen::GenerateLevels(levelgen::DirsUnder(root), seed, first, last, threads);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "corvane_levelgen: %s\n", error.c_str());
    std::printf("corvane_levelgen: levels %d-%d, %ld solver positions, %zu failed\n", first, last,
                report.solverNodes, report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
