#pragma once
// The level and layout packer: turns the plain content the generators write into the scrambled form the
// game ships, and back.
//
// - level: plain level XML (ASCII, one byte per character) <-> the XOR byte form of "LevelsEn/".
// - deal: plain deal text (UTF-8) <-> the XOR text form of "InputEn/".
// - layout: plain layout XML (UTF-8) <-> the DES hex-pair form of "Map/".
//
// Each file of the input folder becomes the file of the same name in the output folder. Only regular
// files directly inside the input folder are read (no links, no sub-folders), and names are plain file
// names, so nothing outside the two folders is ever read or written. The keys are the game's settings.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace packer {

enum class Kind { Level, Deal, Layout };
enum class Direction { Pack, Unpack };

struct Job {
    Kind kind = Kind::Level;
    Direction direction = Direction::Pack;
    std::filesystem::path in;
    std::filesystem::path out;
    // File names inside `in`; empty for every file there.
    std::vector<std::string> names;
};

struct Report {
    int written = 0;
    std::vector<std::string> errors;  // one line per file or folder that failed
};

// One file's content in the other form; nullopt with the reason in `error`.
std::optional<std::vector<std::uint8_t>> Convert(Kind kind, Direction direction,
                                                 std::span<const std::uint8_t> in, std::string* error);
// Converts the job's files; a file that fails is reported and the others go on.
Report Run(const Job& job);

std::optional<Kind> ParseKind(std::string_view text);
std::optional<Direction> ParseDirection(std::string_view text);

}  // namespace packer
