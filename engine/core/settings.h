#pragma once
// The run's settings: one file of "key = value" lines ('#' starts a comment), overridden from the command
// line. The engine and the game read them by key with a default; nothing here is ever logged by value.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
  public:
    // The largest settings file read.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    // The malformed lines logged one by one; the rest are counted in one line.
    static constexpr int kLoggedBadLines = 5;

    // Reads a settings file into the current values (later lines win). Only a regular file of at most
    // kMaxFileBytes is read (never a folder, a device or a FIFO, which could block or never end); any
    // other is refused: false, logged, why set when given, and the values left as they are. A malformed
    // line is logged with its number and skipped.
    static bool LoadFile(const std::filesystem::path& path, std::string* why = nullptr);
    // Parses settings text; returns the number of malformed lines.
    static int LoadText(std::string_view text, std::string_view sourceName = "settings");

    static void Set(std::string_view key, std::string value);
    static std::optional<std::string> Find(std::string_view key);
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void Clear();
    // Every key that has a value, sorted.
    static std::vector<std::string> Keys();
};

}  // namespace engine
