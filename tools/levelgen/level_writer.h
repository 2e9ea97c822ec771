#pragma once
// Writes the generated levels: the plain level XML and deal text, the solutions, a summary table, and the
// packed files the game ships (LevelsEn/ and InputEn/, scrambled with the game's own level cipher).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

struct OutputDirs {
    std::filesystem::path plainLevels;
    std::filesystem::path plainDeals;
    std::filesystem::path solutions;
    std::filesystem::path summary;  // a file
    std::filesystem::path packedLevels;
    std::filesystem::path packedDeals;
};

// The folders of the source tree under `root`: tools/levelgen/plain/{Levels,Input}, tools/levelgen/
// solutions, tools/levelgen/plain/summary.tsv, assets/LevelsEn and assets/InputEn.
OutputDirs DirsUnder(const std::filesystem::path& root);

struct GenerateReport {
    std::vector<std::string> errors;
    long solverNodes = 0;
};

// Designs, proves and writes levels first..last (threads over the levels; the files do not depend on
// them).
GenerateReport GenerateLevels(const OutputDirs& dirs, std::uint64_t seed, int first, int last, int threads);

}  // namespace levelgen
