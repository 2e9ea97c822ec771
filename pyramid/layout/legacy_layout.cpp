/*
 * Reads an XML level layout and turns one play of it into card records. Bytes go from
 * DecodeLegacyLayout, which bounds their length and converts the text, to ParseLegacyLayoutXml,
 * which checks and trims the grid; GenerateLegacyCards then walks that grid. The parser sizes each
 * fixed row to the table or stock count, and the generator indexes those rows by card number, so
 * the two must agree on count and order. The caller owns the random generator, and each draw moves
 * it on for the cards that follow.
 */
#include "pyramid/layout/legacy_layout.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/ciphers/utf16_text.h"
#include "pyramid/layout/layout_file.h"

namespace pyramid {
namespace {

using engine::Split;

// Blanks around a layout's values: spaces, tabs and line ends.
std::string_view Trim(std::string_view text) {
    return engine::TrimBlanks(text, " \t\n\r");
}

// The old files write no '+'.
std::optional<int> ParseInt(std::string_view text) {
    return engine::ParseStrictInt(Trim(text), {.plus = false});
}

// Values of a fixed list: 0 … 12 and 1000 stand; anything else (or a missing item) draws a random rank.
std::vector<int> FixedRow(std::string_view list, int count) {
    // The row is exactly count long whatever the list holds: surplus items are ignored and gaps
    // stay -1. With count 4, "5,13,1000" gives 5, -1, 1000, -1.
    const auto items = Split(list, ',');
    std::vector<int> row(static_cast<std::size_t>(count), -1);
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
        const auto v = ParseInt(items[static_cast<std::size_t>(i)]);
        if (v && ((*v >= 0 && *v <= 12) || *v == 1000)) row[static_cast<std::size_t>(i)] = *v;
    }
    return row;
}

struct Kind {
    const char* type;
    bool gold;
    bool blue;
};

// Two neighbouring codes share one entry, so the order of the table is the file format: codes 1
// and 2 give entry 0, code 57 gives (57 - 1) / 2 = 28, the plain Chain, and code 90 gives the last
// entry, 44. A new kind can only go at the end, with the upper bound raised by two. Codes out of
// range become a normal card.
Kind KindOf(int code) {
    static constexpr Kind kinds[] = {
        {"normal", false, false},
        {"normal", true, false},
        {"joker", false, false},
        {"Bandage", false, false},
        {"Bandage", true, false},
        {"KeyGray", false, false},
        {"LockGray", false, false},
        {"LockGray", true, false},
        {"KeyBlue", false, false},
        {"LockBlue", false, false},
        {"LockBlue", true, false},
        {"KeyGreen", false, false},
        {"LockGreen", false, false},
        {"LockGreen", true, false},
        {"KeyRed", false, false},
        {"LockRed", false, false},
        {"LockRed", true, false},
        {"KeyPurple", false, false},
        {"LockPurple", false, false},
        {"LockPurple", true, false},
        {"MossGreen", false, false},
        {"VineGreen", false, false},
        {"VineGreen", true, false},
        {"MossRed", false, false},
        {"VineRed", false, false},
        {"VineRed", true, false},
        {"Add", false, false},
        {"Subtract", false, false},
        {"Chain", false, false},
        {"Chain", true, false},
        {"Leaves", false, false},
        {"Leaves", true, false},
        {"Lucky", false, false},
        {"Lucky", true, false},
        {"Lucky", false, true},
        {"MossGreen", true, false},
        {"MossRed", true, false},
        {"AddMossGreen", false, false},
        {"SubtractMossGreen", false, false},
        {"AddMossRed", false, false},
        {"SubtractMossRed", false, false},
        {"AddVineGreen", false, false},
        {"SubtractVineGreen", false, false},
        {"AddVineRed", false, false},
        {"SubtractVineRed", false, false},
    };
    if (code < 1 || code > 90) return kinds[0];
    return kinds[(code - 1) / 2];
}

}  // namespace

// Refuses only what leaves no usable grid: no XML, no LevelData, a mapSize out of range, or no
// card. Other missing or unreadable numbers fall back to a default.
LegacyLayoutResult ParseLegacyLayoutXml(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default))
        return {std::nullopt, "no XML document"};
    const pugi::xml_node root = doc.child("LevelData");
    if (!root) return {std::nullopt, "no LevelData element"};
    const auto intOf = [&root](const char* name, int fallback) {
        const pugi::xml_node node = root.child(name);
        if (!node) return fallback;
        return ParseInt(node.child_value()).value_or(fallback);
    };
    LegacyLayout layout;
    // This count sizes the fixed stock rows and the stock loop, so the clamp also bounds the cards
    // generated: 250 becomes 100.
    layout.leftCardsCount = std::clamp(intOf("handCardCount", 0), 0, kMaxHandCards);
    layout.jokerCardsCount = std::clamp(intOf("bossCardCount", 0), 0, kMaxBossCards);
    layout.isUseExtraReserve = intOf("isUseSave", 0);
    layout.targetCombo = std::max(0, intOf("targetCombo", 0));
    const int target = intOf("targetScore", 0);
    // The cast drops the fraction: a target of 101 gives 101, 161 and 262.
    layout.targetScores = {target, static_cast<int>(target * 1.6), static_cast<int>(target * 2.6)};
    // Scores replaces the derived values one by one, so a short list or an unreadable item leaves
    // the derived score in that place.
    if (const pugi::xml_node scores = root.child("Scores")) {
        const auto items = Split(scores.child_value(), ',');
        for (std::size_t i = 0; i < 3 && i < items.size(); ++i)
            if (const auto v = ParseInt(items[i])) layout.targetScores[i] = *v;
    }
    layout.leavesLayer = std::clamp(intOf("kelpMax", 0), 0, 99);
    layout.chainLayer = std::clamp(intOf("chainLayer", 0), 0, 99);
    // Missing, zero and negative values all arrive here as 0 and become 5, so a parsed layout
    // holds 1 to 99.
    if (layout.chainLayer == 0) layout.chainLayer = 5;
    layout.guidSteps = intOf("GuideStep", 0);

    int layers = 0, rows = 0, columns = 0;
    if (const pugi::xml_node size = root.child("mapSize")) {
        const auto items = Split(size.child_value(), ',');
        // With fewer than three sizes the dimensions stay 0, and the layout is refused below for
        // holding no card.
        if (items.size() >= 3) {
            layers = ParseInt(items[0]).value_or(0);
            rows = ParseInt(items[1]).value_or(0);
            columns = ParseInt(items[2]).value_or(0);
        }
    }
    // Must come before the grid is allocated: it keeps the product from going negative and holds
    // it to 16 × 32 × 64 = 32768 cells.
    if (layers < 0 || layers > kMaxLayers || rows < 0 || rows > kMaxRows || columns < 0 ||
        columns > kMaxColumns)
        return {std::nullopt, "mapSize out of range"};
    std::vector<int> grid(static_cast<std::size_t>(layers * rows * columns), 0);
    if (const pugi::xml_node map = root.child("map")) {
        // Cells run column first, then row, then layer. Cells missing from the list stay 0, and
        // negative codes become 0, which means no card.
        const auto items = Split(map.child_value(), ',');
        for (std::size_t i = 0; i < grid.size() && i < items.size(); ++i)
            grid[i] = std::max(0, ParseInt(items[i]).value_or(0));
    }
    // The starting values lie outside any allowed index, so the first card sets all four. One box
    // is taken over all layers, which keeps the layers aligned with each other after trimming.
    int minRow = 100, minColumn = 100, maxRow = -1, maxColumn = -1;
    for (int l = 0; l < layers; ++l)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (grid[static_cast<std::size_t>(c + r * columns + l * rows * columns)] != 0) {
                    ++layout.tableCardsCount;
                    minRow = std::min(minRow, r), maxRow = std::max(maxRow, r);
                    minColumn = std::min(minColumn, c), maxColumn = std::max(maxColumn, c);
                }
    // Without this return the untouched bounds would give counts of -1 - 100 + 2 = -99 for the
    // sizes below.
    if (layout.tableCardsCount == 0) return {std::nullopt, "the map holds no card"};
    layout.layerCount = layers;
    // One more row and column than the cards span: cards in rows 2 to 4 give yCount 4, and the
    // last row stays empty. The card positions in GenerateLegacyCards count on this extra.
    layout.yCount = maxRow - minRow + 2;
    layout.xCount = maxColumn - minColumn + 2;
    // Shrinks wide or tall grids and never enlarges. 1000 / xCount is an integer division: 20
    // columns give 50, so 100 / 101 or about 0.99. Eight rows give 59 × 2 / 141, about 0.84, and
    // the smallest value wins.
    layout.levelScale = std::min({1.0f, 2.0f * static_cast<float>(1000 / layout.xCount) / 101.0f,
                                  (472.0f / static_cast<float>(layout.yCount)) * 2.0f / 141.0f});
    layout.tableCards.assign(static_cast<std::size_t>(layers * layout.yCount * layout.xCount), 0);
    for (int l = 0; l < layers; ++l)
        for (int r = 0; r < layout.yCount; ++r)
            for (int c = 0; c < layout.xCount; ++c) {
                const int sr = r + minRow, sc = c + minColumn;
                // The extra row or column may lie past the source grid. A column too far would
                // otherwise read the start of the next row.
                if (sr >= rows || sc >= columns) continue;
                layout.tableCards[static_cast<std::size_t>(c + r * layout.xCount +
                                                           l * layout.yCount * layout.xCount)] =
                    grid[static_cast<std::size_t>(sc + sr * columns + l * rows * columns)];
            }
    // Plays are split by '%', and each holds the stock list, '|', then the table list. This runs
    // after the cards are counted, since the count sets the row length. A blank element leaves
    // both lists empty, so every card is drawn.
    if (const pugi::xml_node fixed = root.child("fixedCard"); fixed && !Trim(fixed.child_value()).empty()) {
        for (std::string_view play : Split(fixed.child_value(), '%')) {
            const auto halves = Split(play, '|');
            // A random or incomplete play still adds a row of -1 to both lists, so later plays
            // keep their numbers.
            if (play.find("random") != std::string_view::npos || halves.size() < 2) {
                layout.fixTableData.emplace_back(static_cast<std::size_t>(layout.tableCardsCount), -1);
                layout.fixLeftData.emplace_back(static_cast<std::size_t>(layout.leftCardsCount), -1);
                continue;
            }
            layout.fixLeftData.push_back(FixedRow(halves[0], layout.leftCardsCount));
            layout.fixTableData.push_back(FixedRow(halves[1], layout.tableCardsCount));
        }
    }
    return {std::move(layout), {}};
}

LegacyLayoutResult DecodeLegacyLayout(std::span<const std::uint8_t> bytes) {
    // The limit applies to the raw bytes, before any work is spent on decoding them.
    if (bytes.size() > kMaxLayoutText) return {std::nullopt, "the layout file is too long"};
    return ParseLegacyLayoutXml(Utf16ToUtf8(DataUtil::GetEncryptString(bytes)));
}

std::vector<LegacyCardRecord> GenerateLegacyCards(const LegacyLayout& layout, int level, int playRow,
                                                  std::mt19937& random) {
    std::uniform_int_distribution<int> rank(1, 13), suit(0, 3);
    const bool fixed = playRow >= 0 && playRow < static_cast<int>(layout.fixTableData.size());
    std::vector<LegacyCardRecord> cards;
    // Counts the non-empty cells in layer, row, column order, which is the order of the fixed
    // table list. It stays below tableCardsCount because trimming drops no card.
    int j = 0;
    for (int l = 0; l < layout.layerCount; ++l)
        for (int r = 0; r < layout.yCount; ++r)
            for (int c = 0; c < layout.xCount; ++c) {
                const int code = layout.Cell(l, r, c);
                if (code == 0) continue;
                const Kind kind = KindOf(code);
                LegacyCardRecord card;
                card.type = kind.type;
                card.gold = kind.gold;
                card.blue = kind.blue;
                card.scale = layout.levelScale;
                // Centres the cards on x = 0, allowing for the empty last column: four columns of
                // cards make xCount 5, giving -75, -25, 25 and 75 at scale 1. In y, later rows lie
                // lower, and the 51 is not scaled.
                card.x = layout.levelScale * 50 * (static_cast<float>(c) - layout.xCount * 0.5f + 1);
                card.y = layout.levelScale * 70 * (layout.yCount * 0.5f - static_cast<float>(r) + 0.5f) - 51;
                card.leavesLayer = layout.leavesLayer;
                card.chainLayer = card.type == "Chain" && layout.chainLayer == 0 ? 4 : layout.chainLayer;
                const int value =
                    fixed
                        ? layout.fixTableData[static_cast<std::size_t>(playRow)][static_cast<std::size_t>(j)]
                        : -1;
                // A fixed joker keeps the cell's gold and blue marks. As 1000 is no rank, it still
                // draws one.
                if (value == 1000) card.type = "joker";
                card.rank = value >= 0 && value <= 12 ? value + 1 : rank(random);
                card.suit = suit(random);
                cards.push_back(std::move(card));
                ++j;
            }
    for (int i = 0; i < layout.leftCardsCount; ++i) {
        LegacyCardRecord card;
        card.type = "normal";
        card.onTable = false;
        card.scale = layout.levelScale;
        const int value =
            fixed && playRow < static_cast<int>(layout.fixLeftData.size())
                ? layout.fixLeftData[static_cast<std::size_t>(playRow)][static_cast<std::size_t>(i)]
                : -1;
        card.rank = value >= 0 && value <= 12 ? value + 1 : rank(random);
        card.suit = suit(random);
        if (value == 1000) card.type = "joker";
        // Both draws are made for each stock card, lucky or not, so the sequence differs from that
        // of levels up to 7. One card in 200 on average turns lucky, replacing even a fixed rank
        // or joker.
        if (level > 7) {
            const int black = std::uniform_int_distribution<int>(0, 1)(random);
            if (std::uniform_int_distribution<int>(0, 199)(random) == 99) {
                card.type = black == 1 ? "LuckyBlack" : "LuckyRed";
                card.suit = -1;
                card.rank = -1;
            }
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace pyramid
