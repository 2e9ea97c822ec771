#pragma once
// The player's language as the game stores it: the preference "Language" holds one of twenty English
// names, compared exactly (case matters). A name's position in table order is its language index
// (English 0 to Hungarian 19) and the index + 1 its column in the text table. Anything else stored, or
// nothing, is "no name": the device's language decides, and the stored value stays as it is.
#include <array>
#include <optional>
#include <string_view>

class LanguageNames {
  public:
    LanguageNames() = delete;

    static constexpr int kCount = 20;
    static constexpr std::string_view kPreferenceKey = "Language";

    // Table order. "Indian" is Hindi; "Chinese" is Traditional Chinese.
    static constexpr std::array<std::string_view, kCount> kTableOrder{
        "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",   "German",
        "Korean",  "Chinese", "Indian",     "Russian", "Italian", "Indonesian", "Turkish",
        "Dutch",   "Swedish", "Romanian",   "Polish",  "Greek",   "Hungarian"};

    // The index of an exact name; nullopt for anything else.
    static std::optional<int> IndexOf(std::string_view name);
    // The name at an index; "English" for an index outside 0 to 19.
    static std::string_view NameAt(int index);

    // The index of the stored name, nullopt when no known name is stored.
    static std::optional<int> StoredIndex();
    // The player's language: the stored name's index, else the device language's.
    static int PlayerIndex();
};
