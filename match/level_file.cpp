/*
 * Reads a level's XML into a LevelFile and refuses it with a reason when a required part is
 * absent, malformed or outside the limits of the table. ParseLevelXml works through the elements
 * in turn: the card rows first, then the stage numbers, the pool switches, the card total and the
 * optional settings. ReadList and ReadOne write their complaint straight into the result's error,
 * so the caller just returns. The rank test and the row count are shared with DealLevel, which
 * keeps parsing and dealing in step about which rows use a code.
 */
#include "match/level_file.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstddef>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

// Level files know spaces, tabs and line ends as blanks.
std::string_view Trim(std::string_view s) {
    return engine::TrimBlanks(s, " \t\r\n");
}

// One sign at most: "+-5" is no number.
std::optional<int> ReadInt(std::string_view item) {
    return engine::ParseStrictInt(Trim(item));
}

// Comma-separated integers; an empty item after a final comma is no item, an empty one elsewhere is an
// error like any other item that is not a number.
std::optional<std::vector<int>> ReadList(std::string_view text, std::string_view element,
                                         std::string* error) {
    // The items are views into the text, so nothing is copied before the numbers are parsed. Blank
    // text yields an empty list rather than an error, and the size checks of the caller decide
    // whether that is enough.
    std::vector<std::string_view> items;
    if (!Trim(text).empty()) {
        std::size_t start = 0;
        for (std::size_t comma = text.find(','); comma != std::string_view::npos;
             comma = text.find(',', start)) {
            items.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
        // "1,2," therefore gives two items, while "1,,2" keeps its empty middle item and fails on
        // it below.
        if (!Trim(text.substr(start)).empty()) items.push_back(text.substr(start));
    }
    std::vector<int> values;
    values.reserve(items.size());
    for (const std::string_view item : items) {
        const auto value = ReadInt(item);
        // One bad item discards the whole list. The size of values is the zero-based position of
        // that item, and its text is cut to 20 characters for the message.
        if (!value) {
            *error = fmt::format("{} item {} \"{}\" is not a whole number", element, values.size(),
                                 Trim(item).substr(0, 20));
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

std::optional<int> ReadOne(std::string_view text, std::string_view element, std::string* error) {
    const auto value = ReadInt(text);
    if (!value) *error = fmt::format("{} \"{}\" is not a whole number", element, Trim(text).substr(0, 20));
    return value;
}

// An element that does not exist reads as empty text. The view points into the document, which has
// to outlive it.
std::string_view TextOf(const pugi::xml_node& root, const char* name) {
    return root.child(name).text().get();
}

}  // namespace

bool KindCodeTakesRank(int kindCode) {
    // Codes 0, 3 and 6 to 9 take none; every other number does, including codes that have no
    // marker.
    return kindCode != 0 && kindCode != 3 && (kindCode < 6 || kindCode > 9);
}

int RankedTableRowCount(const LevelFile& file) {
    int count = 0;
    for (std::size_t i = 0; i < file.TableRowCount(); ++i)
        if (KindCodeTakesRank(file.TableRow(i)[0])) ++count;
    return count;
}

float LevelScaleFromCode(int code) {
    // Small codes are steps of 5 percent down: 0 is full size, 3 gives 0.85 and 6 gives 0.70.
    // Codes above 10 are percentages, so 85 also gives 0.85. Negative codes and 7 to 10 mean full
    // size.
    if (code >= 0 && code <= 6) return 1.0f - 0.05f * static_cast<float>(code);
    if (code > 10) return static_cast<float>(code) / 100.0f;
    return 1.0f;
}

LevelFileResult ParseLevelXml(std::string_view xml, int level, int storedVersion) {
    LevelFileResult result;
    // An alias, so each early return below already carries its message. The file is set only at
    // the very end.
    std::string& error = result.error;
    pugi::xml_document doc;
    // Default parsing: no DOCTYPE processing, so no entity of the file reaches outside it.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!parsed) {
        error = fmt::format("the XML cannot be read: {} at byte {}", parsed.description(), parsed.offset);
        return result;
    }
    const pugi::xml_node root = doc.child("Root");
    if (!root) {
        error = "the XML has no Root element";
        return result;
    }
    // Checked up front so that a missing element is reported as missing, not as an empty list or a
    // bad number.
    for (const char* required : {"LevelData", "StageData", "GenData", "PreData"}) {
        if (!root.child(required)) {
            error = fmt::format("the {} element is missing", required);
            return result;
        }
    }

    LevelFile file;
    const auto cards = ReadList(TextOf(root, "LevelData"), "LevelData", &error);
    if (!cards) return result;
    // Rows of 7; a trailing incomplete row is not a row.
    for (std::size_t i = 0; i + 7 <= cards->size(); i += 7) {
        LevelCardRow row{};
        for (std::size_t c = 0; c < 7; ++c)
            row[c] = (*cards)[i + c];
        file.levelCards.push_back(row);
    }
    // At least 21 numbers are needed, and the check comes before the scale code and table rows are
    // used.
    if (file.levelCards.size() < 3) {
        error = fmt::format("LevelData has {} rows; a header, a card and the trailer are needed",
                            file.levelCards.size());
        return result;
    }
    // Rows without a rank count too, because they also take a place on the table.
    if (file.TableRowCount() > static_cast<std::size_t>(kMaxTableCards)) {
        error = fmt::format("LevelData has {} table cards; at most {} fit the table", file.TableRowCount(),
                            kMaxTableCards);
        return result;
    }

    // Cards the table cannot show: a size far from a card's, or a centre off the screen.
    if (const float scale = LevelScaleFromCode(file.ScaleCode());
        scale < kMinLevelScale || scale > kMaxLevelScale) {
        error =
            fmt::format("the scale code {} gives cards of {:.2f} times their size; {} to {} fit the table",
                        file.ScaleCode(), scale, kMinLevelScale, kMaxLevelScale);
        return result;
    }
    // Tested in the file's own coordinates, before DealLevel shifts them to the table's origin.
    // The bounds themselves are allowed.
    for (std::size_t i = 0; i < file.TableRowCount(); ++i) {
        const LevelCardRow& row = file.TableRow(i);
        if (row[4] < 0 || row[4] > kTableRowMaxX || row[3] < 0 || row[3] > kTableRowMaxY) {
            error = fmt::format("table card {} lies at {}, {}, off the table", i, row[4], row[3]);
            return result;
        }
    }

    const auto stage = ReadList(TextOf(root, "StageData"), "StageData", &error);
    if (!stage) return result;
    // The same boundary applies in DealLevel, which takes the pool repeats from this list only
    // above level 144.
    const std::size_t stageNeeded = level > 144 ? 14 : 12;
    if (stage->size() < stageNeeded) {
        error = fmt::format("StageData has {} entries; level {} needs {}", stage->size(), level, stageNeeded);
        return result;
    }
    file.levelConfigs = *stage;

    const auto gens = ReadList(TextOf(root, "GenData"), "GenData", &error);
    if (!gens) return result;
    // DealLevel indexes this list up to entry 16 without a check of its own. Extra entries are
    // kept and do no harm there.
    if (gens->size() < static_cast<std::size_t>(kGenDataEntries)) {
        error = fmt::format("GenData has {} entries; {} are needed", gens->size(), kGenDataEntries);
        return result;
    }
    file.levelGens = *gens;

    // Any whole number is accepted. Below 1 it tells DealLevel to work out the total itself.
    const auto pre = ReadOne(TextOf(root, "PreData"), "PreData", &error);
    if (!pre) return result;
    file.preTotalCardCount = *pre;

    // Absent and unreadable differ: a missing element takes the fallback, but one that is present
    // and not a number refuses the level.
    const auto optionalInt = [&](const char* name, int fallback) -> std::optional<int> {
        if (!root.child(name)) return fallback;
        return ReadOne(TextOf(root, name), name, &error);
    };
    const auto guide = optionalInt("GuideStep", 0);
    const auto leaves = optionalInt("LeavesLayer", 0);
    if (!guide || !leaves) return result;
    // Counts below zero mean none; they are no reason to refuse a level.
    if (*guide < 0 || *leaves < 0)
        engine::log::Warn("level {}: GuideStep {} or LeavesLayer {} below 0, read as 0", level, *guide,
                          *leaves);
    file.guidSteps = std::max(*guide, 0);
    file.leavesLayer = std::max(*leaves, 0);

    // Each suit falls back separately, so a file may set one amount and leave the others at 3, or
    // at 2 from level 101.
    const int pandaDefault = level <= 100 ? 3 : 2;
    const char* const pandaNames[4] = {"PandaBoosterSpade", "PandaBoosterHeart", "PandaBoosterClub",
                                       "PandaBoosterDiamond"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto amount = optionalInt(pandaNames[i], pandaDefault);
        if (!amount) return result;
        file.pandaBoosterAddAmount[i] = *amount;
    }
    if (root.child("PandaBooster")) {
        const auto valids = ReadList(TextOf(root, "PandaBooster"), "PandaBooster", &error);
        if (!valids) return result;
        // Taken at whatever length the file gives; only the default below is sure to have four
        // entries.
        file.pandaBoosterValids = *valids;
    } else {
        // Without the element, all four are 1 for a stored version up to 5 and 0 for a later one.
        file.pandaBoosterValids.assign(4, storedVersion <= 5 ? 1 : 0);
    }

    result.file = std::move(file);
    return result;
}
