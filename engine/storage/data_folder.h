#pragma once
// The player's data folder, where the game keeps files of its own beside the preference store (the
// promotion images). The app sets it at start; tests set a folder of their own. Empty means there is
// none: whoever would keep a file there goes on without it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
  public:
    static void Set(std::filesystem::path folder);
    static const std::filesystem::path& Get();

    // The bytes of a file directly in the folder; nullopt when there is no folder, no such file, or it is
    // larger than maxBytes. `name` must be a plain file name (no separators, not "." or "..").
    static std::optional<std::string> Read(std::string_view name, std::size_t maxBytes);
    // Writes the file whole or not at all: into a temporary file beside it, then renamed over it. False
    // (logged) when there is no folder, the name is not a plain file name, or the write fails.
    static bool Write(std::string_view name, std::string_view bytes);

    static bool PlainFileName(std::string_view name);
};

}  // namespace engine
