#pragma once
// Packaged resources loaded by name from the assets folder, as bytes or UTF-8 text.
// A name is a relative path with '/' separators and no extension needed ("Sound/Click", "GiftData");
// names with "..", a leading '/', a backslash or a NUL are refused and logged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static bool IsSafeName(std::string_view name);
    // The file for a name: the exact path if it exists, else the first file (sorted) in that folder whose
    // name without its extension matches.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name);
    static std::optional<std::string> LoadText(std::string_view name);
    static bool Exists(std::string_view name) { return Resolve(name).has_value(); }
};

}  // namespace engine
