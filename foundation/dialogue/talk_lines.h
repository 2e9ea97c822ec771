#pragma once
// The intro dialogue's own lines: twelve languages, each chosen by its stored language name or by the
// device's language, with one of the dialogue's three fonts.
#include <array>
#include <string_view>

// The device languages the dialogue tells apart; every other one (Simplified Chinese too) is Other.
enum class TalkDevice {
    Other,
    Spanish,
    Portuguese,
    Arabic,
    French,
    Japanese,
    German,
    Korean,
    ChineseTraditional,
    Russian,
    Italian,
};

struct TalkLines {
    std::string_view storedName;  // as the preference "Language" holds it
    TalkDevice device;            // the device language that selects it when no usable name is stored
    int font;                     // 0 most languages, 1 Hindi, 2 Chinese
    std::array<std::string_view, 2> lines;
};

// Row 0 is English, the row for every language not in the table.
const std::array<TalkLines, 12>& TalkTable();
// The row for a stored language name and the device's language.
const TalkLines& ChooseTalkLines(std::string_view storedName, TalkDevice device);
