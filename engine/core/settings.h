#pragma once
// The run's settings: one file of "key = value" lines ('#' starts a comment), overridden from the command
// line. The engine and the game read them by key with a default; nothing here is ever logged by value.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
  public:
    // Reads a settings file into the current values (later lines win). A missing or unreadable file is
    // logged and leaves the values as they are; a malformed line is logged with its number and skipped.
    static bool LoadFile(const std::filesystem::path& path);
    // Parses settings text; returns the number of malformed lines.
    static int LoadText(std::string_view text, std::string_view sourceName = "settings");

    static void Set(std::string_view key, std::string value);
    static std::optional<std::string> Find(std::string_view key);
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void Clear();
};

}  // namespace engine
