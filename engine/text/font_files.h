#pragma once
// Where font files are found: the settings override folder ("fonts.dir"), the packaged fonts/ folder, then
// the system's standard font folders. Files are found by name anywhere below those folders; the first
// folder that has a name comes first, and the later copies stand behind it. The folders are read once and
// again only when they change.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::text {

std::vector<std::filesystem::path> FontSearchFolders();
// A file name ("NotoSans-Regular.ttf") is looked up in the folders; an absolute path is taken as it is.
std::optional<std::filesystem::path> FindFontFile(std::string_view file);
// Every copy of a file name in the folders, in their order (an absolute path: itself, when it is a file).
std::vector<std::filesystem::path> FindFontFiles(std::string_view file);
// Forgets what the folders held (fonts were installed, or a test pointed the override elsewhere).
void ForgetFontFolders();

}  // namespace engine::text
