/*
 * Turns an encrypted level text into a checked Layout, and a Layout back into the same XML form.
 * DecodeLayoutText decrypts the text and hands it to ParseLayoutXml, which reads the scalar
 * numbers, then the map size, the map, and last the lists that are checked against the number of
 * cards on that map. The first broken rule ends the reading, and its message comes back in place
 * of a layout, so a half-read Layout never leaves. The goals are not stored in the XML but counted
 * from the map's cell codes at the end.
 */
#include "pyramid/layout/layout_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "foundation/ciphers/encrypt_data.h"
#include "foundation/ciphers/utf16_text.h"
#include "pyramid/layout/cell_codes.h"

namespace pyramid {
namespace {

using engine::Split;

// Blanks around a layout's values: spaces, tabs and line ends.
std::string_view Trim(std::string_view text) {
    return engine::TrimBlanks(text, " \t\n\r");
}

// One sign at most: "+-5" is no number.
std::optional<int> ParseInt(std::string_view text) {
    return engine::ParseStrictInt(Trim(text));
}

// from_chars takes no leading plus, so one is dropped first. The fixed format reads no exponent:
// in "1e3" it stops at the e, and because the whole text must be used up the value is refused. The
// isfinite test is needed because from_chars also accepts "inf" and "nan".
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads child elements of one node and keeps the message of a failed read in error. Read error
// only after a call has returned nullopt, as a successful read doesn't clear it.
struct Reader {
    pugi::xml_node root;
    std::string error;

    // An element that is present but empty gives an empty view, not a failure. The view points
    // into the XML document's memory, so it must not outlive the document.
    std::optional<std::string_view> Text(const char* name) {
        const pugi::xml_node node = root.child(name);
        if (!node) {
            error = fmt::format("the element {} is missing", name);
            return std::nullopt;
        }
        return std::string_view(node.child_value());
    }
    // Both bounds are inclusive.
    std::optional<int> Int(const char* name, int low, int high) {
        const auto text = Text(name);
        if (!text) return std::nullopt;
        const auto value = ParseInt(*text);
        if (!value || *value < low || *value > high) {
            error = fmt::format("{} is not a whole number from {} to {}", name, low, high);
            return std::nullopt;
        }
        return value;
    }
};

// Blank text is a valid empty list, while one bad code refuses the whole list. The two must stay
// apart, as a variant may fix the table and leave the hand half blank.
std::optional<std::vector<int>> ParseCodes(std::string_view text) {
    std::vector<int> codes;
    if (Trim(text).empty()) return codes;
    for (std::string_view part : Split(text, ',')) {
        const auto code = ParseInt(part);
        if (!code || !IsValueCode(*code)) return std::nullopt;
        codes.push_back(*code);
    }
    return codes;
}

// Returns an empty string on success, otherwise the message. For three table cards,
// "21,5|0,12,1000" gives the hand 21 and 5 and the table 0, 12 and the joker. The index in the
// messages counts from 1, as FixedVariant does.
std::string ReadVariants(std::string_view text, int tableCards, std::vector<LayoutVariant>& variants) {
    int index = 0;
    for (std::string_view part : Split(text, '%')) {
        ++index;
        // The Random case pushes this variant untouched, so it relies on a new LayoutVariant
        // having random set.
        LayoutVariant variant;
        if (Trim(part) == "Random") {
            variants.push_back(variant);
            continue;
        }
        const auto halves = Split(part, '|');
        if (halves.size() != 2)
            return fmt::format("fixedCard variant {} is neither Random nor hand|table", index);
        const auto hand = ParseCodes(halves[0]);
        const auto table = ParseCodes(halves[1]);
        if (!hand || !table)
            return fmt::format("fixedCard variant {} holds a code that is no value code", index);
        // A table list may be longer than the table but not shorter. The surplus codes are kept,
        // and the bonus check below looks at the first tableCards codes alone.
        if (static_cast<int>(table->size()) < tableCards)
            return fmt::format("fixedCard variant {} fixes {} of {} table cards", index, table->size(),
                               tableCards);
        for (int i = 0; i < tableCards; ++i)
            if (IsBonusValueCode((*table)[static_cast<std::size_t>(i)]))
                return fmt::format("fixedCard variant {} puts a bonus card on the table", index);
        variant.random = false;
        variant.hand = *hand;
        variant.table = *table;
        variants.push_back(std::move(variant));
    }
    return {};
}

// Text without a '|' leaves positions empty and counts as success, so cardPos may be blank.
// Otherwise there must be at least one item per table card. Further items are kept too, and fields
// after x and y are ignored.
std::string ReadPositions(std::string_view text, int tableCards, std::vector<engine::Vec2>& positions) {
    const auto items = Split(text, '|');
    if (items.size() <= 1) return {};
    if (static_cast<int>(items.size()) < tableCards) return "cardPos holds fewer positions than table cards";
    for (std::string_view item : items) {
        const auto xy = Split(item, ',');
        if (xy.size() < 2) return "a cardPos item is not x,y";
        const auto x = ParseFloat(xy[0]);
        const auto y = ParseFloat(xy[1]);
        if (!x || !y) return "a cardPos item is not two decimal numbers";
        positions.emplace_back(*x, *y);
    }
    return {};
}

// Follows the rule of ReadPositions with a comma as separator: fewer than two items mean no angles
// at all.
std::string ReadAngles(std::string_view text, int tableCards, std::vector<float>& angles) {
    const auto items = Split(text, ',');
    if (items.size() <= 1) return {};
    if (static_cast<int>(items.size()) < tableCards) return "cardAngle holds fewer angles than table cards";
    for (std::string_view item : items) {
        const auto angle = ParseFloat(item);
        if (!angle) return "a cardAngle item is not a decimal number";
        angles.push_back(*angle);
    }
    return {};
}

LayoutResult Refuse(std::string error) {
    return LayoutResult{std::nullopt, std::move(error)};
}

}  // namespace

// A cell code of 0 is an empty place, so this can be less than layers * rows * columns.
int Layout::TableCardCount() const {
    int count = 0;
    for (int code : map)
        if (code != 0) ++count;
    return count;
}

// g counts from 1. Null means either that g is out of range or that the variant is random, so a
// caller can't tell the two apart. The pointer goes into variants and is lost when that vector
// changes.
const LayoutVariant* Layout::FixedVariant(int g) const {
    if (g < 1 || g > static_cast<int>(variants.size())) return nullptr;
    const LayoutVariant& variant = variants[static_cast<std::size_t>(g - 1)];
    return variant.random ? nullptr : &variant;
}

// Starts from zero, so it can be run again after the map changes. The two goals together are held
// to five by cutting the blue one: 4 gold and 3 blue cells give targetCard 4 and blueCardCount 1.
// With more than five gold cells blueCardCount goes below zero, which the start banner shows as 0.
void DeriveGoals(Layout& layout) {
    layout.targetCard = 0;
    layout.blueCardCount = 0;
    for (int code : layout.map) {
        if (IsGoldCellCode(code)) ++layout.targetCard;
        if (IsBlueCellCode(code)) ++layout.blueCardCount;
    }
    if (layout.blueCardCount + layout.targetCard > 5) layout.blueCardCount = 5 - layout.targetCard;
}

LayoutResult ParseLayoutXml(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default))
        return Refuse("the layout is no XML document");
    // A missing child gives an empty node in pugixml, so the root is tested before any read.
    Reader read{doc.child("LevelData"), {}};
    if (!read.root) return Refuse("the layout has no LevelData element");

    Layout layout;
    // Each read runs only if the one before it succeeded, so error still holds the first failure.
    // A set kelp therefore proves that all six values are set, which makes the dereferences below
    // valid.
    const auto hand = read.Int("handCardCount", 1, kMaxHandCards);
    const auto boss = hand ? read.Int("bossCardCount", 0, kMaxBossCards) : std::nullopt;
    const auto save = boss ? read.Int("isUseSave", -1000000, 1000000) : std::nullopt;
    const auto score = save ? read.Int("targetScore", 1, 100000000) : std::nullopt;
    const auto combo = score ? read.Int("targetCombo", 0, 1000) : std::nullopt;
    const auto kelp = combo ? read.Int("kelpMax", 0, kKelpStages) : std::nullopt;
    if (!kelp) return Refuse(read.error);
    layout.handCardCount = *hand;
    layout.bossCardCount = *boss;
    layout.isUseSave = *save;
    layout.targetScore = *score;
    layout.targetCombo = *combo;
    layout.kelpMax = *kelp;

    const auto sizeText = read.Text("mapSize");
    if (!sizeText) return Refuse(read.error);
    const auto size = Split(*sizeText, ',');
    if (size.size() < 3) return Refuse("mapSize is not L,R,C");
    const auto layers = ParseInt(size[0]);
    const auto rows = ParseInt(size[1]);
    const auto columns = ParseInt(size[2]);
    // The limits are checked before the three sizes are multiplied, which keeps cellCount small
    // and positive.
    if (!layers || !rows || !columns || *layers < 1 || *layers > kMaxLayers || *rows < 1 ||
        *rows > kMaxRows || *columns < 1 || *columns > kMaxColumns)
        return Refuse(fmt::format("mapSize is not within {},{},{}", kMaxLayers, kMaxRows, kMaxColumns));
    layout.layers = *layers;
    layout.rows = *rows;
    layout.columns = *columns;

    const auto mapText = read.Text("map");
    if (!mapText) return Refuse(read.error);
    const auto cells = Split(*mapText, ',');
    // A mapSize of 2,3,4 needs 24 cells. Cells past that number are not read or checked.
    const std::size_t cellCount = static_cast<std::size_t>(*layers * *rows * *columns);
    if (cells.size() < cellCount)
        return Refuse(fmt::format("map holds {} of {} cells", cells.size(), cellCount));
    layout.map.reserve(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) {
        const auto code = ParseInt(cells[i]);
        if (!code || (*code != 0 && !IsCellCode(*code)))
            return Refuse(fmt::format("map cell {} is no cell code", i));
        layout.map.push_back(*code);
    }
    // The lists below are measured against this count, so the map has to be complete first.
    const int tableCards = layout.TableCardCount();
    if (tableCards == 0) return Refuse("the map holds no card");
    if (layout.targetCombo > tableCards) return Refuse("targetCombo is longer than the table");

    const auto posText = read.Text("cardPos");
    const auto angleText = posText ? read.Text("cardAngle") : std::nullopt;
    const auto fixedText = angleText ? read.Text("fixedCard") : std::nullopt;
    if (!fixedText) return Refuse(read.error);
    if (std::string error = ReadPositions(*posText, tableCards, layout.cardPos); !error.empty())
        return Refuse(error);
    if (std::string error = ReadAngles(*angleText, tableCards, layout.cardAngle); !error.empty())
        return Refuse(error);
    if (std::string error = ReadVariants(*fixedText, tableCards, layout.variants); !error.empty())
        return Refuse(error);

    // The scale is optional: without the element the Layout keeps its default. WriteLayoutXml
    // leaves it out when it is 0.
    if (const pugi::xml_node scale = read.root.child("scale")) {
        const auto value = ParseFloat(scale.child_value());
        if (!value || *value < 0 || *value > 10) return Refuse("scale is not a decimal number from 0 to 10");
        layout.scale = *value;
    }
    DeriveGoals(layout);
    return LayoutResult{std::move(layout), {}};
}

LayoutResult DecodeLayoutText(std::string_view text, std::string_view key) {
    // The length is checked before any decrypting, so an oversized text costs no work.
    if (text.size() > kMaxLayoutText) return Refuse("the layout text is too long");
    const auto plain = EncryptData::DecryptString(text, key);
    if (!plain) return Refuse("the layout text does not decrypt");
    bool valid = false;
    // Run for its validity flag alone; the converted text is dropped and the parser gets the UTF-8
    // bytes.
    Utf8ToUtf16(*plain, &valid);
    if (!valid) return Refuse("the decrypted layout is no UTF-8 text");
    return ParseLayoutXml(*plain);
}

// Writes the elements ParseLayoutXml reads, with the same separators. Values go in unescaped,
// which holds because they consist of numbers, separators and the word Random. The goals are left
// out, since DeriveGoals counts them again.
std::string WriteLayoutXml(const Layout& layout) {
    std::string xml = "<LevelData>";
    const auto element = [&xml](std::string_view name, const std::string& value) {
        xml += fmt::format("<{0}>{1}</{0}>", name, value);
    };
    element("handCardCount", std::to_string(layout.handCardCount));
    element("bossCardCount", std::to_string(layout.bossCardCount));
    element("isUseSave", std::to_string(layout.isUseSave));
    element("targetScore", std::to_string(layout.targetScore));
    element("targetCombo", std::to_string(layout.targetCombo));
    element("kelpMax", std::to_string(layout.kelpMax));
    element("mapSize", fmt::format("{},{},{}", layout.layers, layout.rows, layout.columns));
    element("map", fmt::format("{}", fmt::join(layout.map, ",")));
    std::vector<std::string> positions;
    // Fixed notation matters here because ParseFloat takes no exponent. Rounding makes the trip
    // lossy: 1.23456 comes back as 1.235, and angles keep two decimals.
    for (const engine::Vec2& p : layout.cardPos)
        positions.push_back(fmt::format("{:.3f},{:.3f}", p.x, p.y));
    element("cardPos", fmt::format("{}", fmt::join(positions, "|")));
    std::vector<std::string> angles;
    for (float a : layout.cardAngle)
        angles.push_back(fmt::format("{:.2f}", a));
    element("cardAngle", fmt::format("{}", fmt::join(angles, ",")));
    std::vector<std::string> variants;
    for (const LayoutVariant& v : layout.variants)
        variants.push_back(v.random ? std::string("Random")
                                    : fmt::format("{}|{}", fmt::join(v.hand, ","), fmt::join(v.table, ",")));
    element("fixedCard", fmt::format("{}", fmt::join(variants, "%")));
    if (layout.scale != 0) element("scale", fmt::format("{:.3f}", layout.scale));
    xml += "</LevelData>";
    return xml;
}

std::string LayoutLevelName(int level) {
    // Pads to three digits at least: 7 gives Level007 and 1234 gives Level1234.
    return fmt::format("Level{:03d}", level);
}

}  // namespace pyramid
