#pragma once
// Where the headless run's --screenshot may write, and the write itself. It makes a new file or
// replaces a regular file, never writes through a symbolic link or into a device or a FIFO, and never
// touches a file of the player's data folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Why the screenshot may not go to path (a sentence naming it), or empty when it may.
std::string ScreenshotTargetProblem(const std::filesystem::path& path, const std::filesystem::path& dataDir);

// Writes bytes to a new file beside path and renames it over path, so that path is a complete new file
// or as it was. Returns why it failed, or empty.
std::string ReplaceWithNewFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace app
