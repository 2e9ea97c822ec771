#pragma once
// The keys of the packaged level files, kept in the run's settings so a build can ship its own. The
// defaults are the keys the shipped assets were packed with. Neither key is ever written to the log.
//
// - level_key: 16 lower-case ASCII letters, the XOR key of the match mode's level and deal files.
// - layout_key: 8 ASCII letters and digits, the DES key (and IV) of the pyramid layouts; never a weak key.
#include <string>
#include <string_view>

class CipherKeys {
  public:
    CipherKeys() = delete;

    static constexpr std::string_view kLevelKeySetting = "level_key";
    static constexpr std::string_view kLayoutKeySetting = "layout_key";

    // The setting's value, or the default (logged once, without the value) when the setting is not a
    // key of the right form.
    static std::string LevelKey();
    static std::string LayoutKey();

    static bool IsLevelKey(std::string_view key);
    static bool IsLayoutKey(std::string_view key);
};
