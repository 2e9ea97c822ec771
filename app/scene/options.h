#pragma once
// The command line of the game.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> advanceSeconds;  // headless: game time to run before exiting
    std::optional<std::filesystem::path> screenshot;
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> settingsFile;
    std::vector<std::pair<std::string, std::string>> overrides;  // --set key=value
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/corvane, else ~/.local/share/corvane, else ./corvane-data.
std::filesystem::path DefaultDataDir();

}  // namespace app
