/*
 * Turns the gift settings XML into a GiftData, or into one message about the first fault.
 * RequireGiftData loads the document, then walks the pack table and the two single elements; each
 * Require helper returns a value or throws ParseError, so the code between them tests no results.
 * The two public functions catch that exception and answer with an empty optional. The where
 * argument handed down through the helpers is the element path named in the messages.
 */
#include <pugixml.hpp>

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/gift_data.h"

namespace {

using TriggerType = GiftData::TriggerType;
using GiftType = GiftPackType;

// The order must match TriggerType, because TriggerByName casts the index found here to the enum:
// GoldLessThan at index 3 is value 3.
constexpr std::array<std::string_view, 9> kTriggerNames = {
    "LuncherCount", "PassCount",         "FailCount",      "GoldLessThan", "LifeLessThan",
    "UnlockLevel",  "ToolFireworkCount", "HaveBoughtGold", "ExitGoldShop"};

// What a condition of an unknown kind becomes: it holds only past the last level.
constexpr int kNeverValue = GameTables::stageMax + 1;

// Ties an XML element name to the GiftData member that receives the result; a new pack needs a row
// in kPacks as well as its member.
struct PackElement {
    const char* element;
    GiftType type;
    GiftData::GiftPackData GiftData::*field;
    std::size_t bonusItems;  // how many Bonus items the pack's grants and pages read
};

constexpr std::array<PackElement, 7> kPacks = {{
    {"StarterPack", GiftType::StarterPack, &GiftData::starterPack, 2},
    {"ProgressBooster", GiftType::ProgressBooster, &GiftData::progressBooster, 5},
    {"ExtraCoins", GiftType::ExtraCoins, &GiftData::extraCoins, 3},
    {"FireworkBlast", GiftType::FireworkBlast, &GiftData::fireworkBlast, 2},
    {"LivesBundle", GiftType::LivesBundle, &GiftData::livesBundle, 2},
    {"SeasonGift", GiftType::SeasonGift, &GiftData::seasonGift, 9},
    {"JokerPack", GiftType::JokerPack, &GiftData::jokerPack, 6},
}};

// Parsing stops at the first fault; the message names where it is.
struct ParseError {
    std::string message;
};

std::string_view Trim(std::string_view s) {
    return engine::TrimBlanks(s);
}

using engine::Split;

// One sign at most: "+-5" is no number.
std::optional<int> ParseInt(std::string_view text) {
    return engine::ParseStrictInt(Trim(text));
}

// A piece of the text for a message, cut short when long.
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return text.size() <= kShown ? fmt::format("\"{}\"", text)
                                 : fmt::format("\"{}...\"", text.substr(0, kShown));
}

int RequireInt(std::string_view text, std::string_view where) {
    if (const auto value = ParseInt(text)) return *value;
    throw ParseError{fmt::format("{}: {} is not an integer", where, Quote(text))};
}

std::vector<int> RequireIntList(std::string_view text, std::string_view where) {
    std::vector<int> values;
    for (const std::string_view piece : Split(text, ','))
        values.push_back(RequireInt(piece, where));
    return values;
}

// The text of every character-data node under the element, in document order (no recursion, so a deeply
// nested document cannot exhaust the stack).
std::string InnerText(const pugi::xml_node element) {
    std::string text;
    // Depth-first walk: down to the first child, else across to the next sibling, else up until an
    // ancestor has one.
    pugi::xml_node node = element.first_child();
    while (node && node != element) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbing stops at the element itself, which also ends the outer loop; without that check
        // the walk would run on into the element's own siblings.
        while (node != element && !node.next_sibling())
            node = node.parent();
        if (node != element) node = node.next_sibling();
    }
    return text;
}

// An empty where gives "GiftData is missing"; a nested lookup gives "PiggyBank/Price is missing".
pugi::xml_node RequireChild(const pugi::xml_node parent, const char* name, std::string_view where) {
    const pugi::xml_node child = parent.child(name);
    if (!child) throw ParseError{fmt::format("{}{}{} is missing", where, where.empty() ? "" : "/", name)};
    return child;
}

std::string ChildText(const pugi::xml_node parent, const char* name, std::string_view where) {
    return InnerText(RequireChild(parent, name, where));
}

std::optional<TriggerType> TriggerByName(std::string_view name) {
    for (std::size_t i = 0; i < kTriggerNames.size(); ++i)
        if (kTriggerNames[i] == name) return static_cast<TriggerType>(i);
    return std::nullopt;
}

GiftData::Triggers RequireTriggers(std::string_view text, std::string_view where) {
    GiftData::Triggers triggers;
    for (const std::string_view group : Split(text, '%')) {
        std::vector<TriggerType> types;
        std::vector<int> values;
        for (const std::string_view condition : Split(group, '|')) {
            // With no dash the position is npos, so substr takes the whole condition as the name.
            const std::size_t dash = condition.find('-');
            const auto type = TriggerByName(Trim(condition.substr(0, dash)));
            if (!type) {
                // The text after the name is not looked at, so an unknown condition is accepted
                // even with a malformed value. Type and value are pushed as a pair in both
                // branches, which keeps the two lists parallel.
                types.push_back(TriggerType::UnlockLevel);
                values.push_back(kNeverValue);
                continue;
            }
            if (dash == std::string_view::npos)
                throw ParseError{fmt::format("{}: condition {} has no value", where, Quote(condition))};
            const std::string_view rest = condition.substr(dash + 1);
            types.push_back(*type);
            // Only the text up to a second dash counts: LuncherCount-3-7 gives 3. A negative value
            // cannot be written, since PassCount--5 leaves an empty piece before the second dash.
            values.push_back(RequireInt(rest.substr(0, rest.find('-')), where));
        }
        triggers.types.push_back(std::move(types));
        triggers.values.push_back(std::move(values));
    }
    // Both outer lists are reversed, so index i still names the same group in each; A|B%C ends as
    // C, then A|B.
    std::reverse(triggers.types.begin(), triggers.types.end());
    std::reverse(triggers.values.begin(), triggers.values.end());
    return triggers;
}

GiftData::GiftPackData RequirePack(const pugi::xml_node root, const PackElement& kind) {
    const pugi::xml_node element = RequireChild(root, kind.element, "");
    const std::string where = kind.element;
    GiftData::GiftPackData pack;
    pack.giftType = kind.type;
    pack.price = ChildText(element, "Price", where);
    pack.time = RequireInt(ChildText(element, "Time", where), where + "/Time");
    pack.bonus = RequireIntList(ChildText(element, "Bonus", where), where + "/Bonus");
    // A short list is refused here, because later code reads the items by position; extra items
    // are kept.
    if (pack.bonus.size() < kind.bonusItems)
        throw ParseError{
            fmt::format("{}/Bonus: {} items, the pack needs {}", where, pack.bonus.size(), kind.bonusItems)};
    auto triggers = RequireTriggers(ChildText(element, "Trigger", where), where + "/Trigger");
    pack.triggerTypes = std::move(triggers.types);
    pack.triggerValues = std::move(triggers.values);
    return pack;
}

GiftData RequireGiftData(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result)
        throw ParseError{fmt::format("not XML: {} at offset {}", result.description(), result.offset)};
    const pugi::xml_node root = RequireChild(document, "GiftData", "");

    GiftData data;
    // The pointer to member picks the field each row fills; the first pack that fails throws and
    // drops those already read.
    for (const PackElement& kind : kPacks)
        data.*kind.field = RequirePack(root, kind);

    const pugi::xml_node piggy = RequireChild(root, "PiggyBank", "");
    data.piggyBankData.price = ChildText(piggy, "Price", "PiggyBank");
    data.piggyBankData.fullCount =
        RequireInt(ChildText(piggy, "FullCount", "PiggyBank"), "PiggyBank/FullCount");
    data.piggyBankData.canBuyCount =
        RequireInt(ChildText(piggy, "CanBuyCount", "PiggyBank"), "PiggyBank/CanBuyCount");
    data.piggyBankData.trigger =
        RequireIntList(ChildText(piggy, "Trigger", "PiggyBank"), "PiggyBank/Trigger");

    const pugi::xml_node card = RequireChild(root, "CardBonus", "");
    data.collectCardBonus.showLevel =
        RequireInt(ChildText(card, "ShowLevel", "CardBonus"), "CardBonus/ShowLevel");
    data.collectCardBonus.reduceCardCountLevel =
        RequireInt(ChildText(card, "ReduceCardCountLevel", "CardBonus"), "CardBonus/ReduceCardCountLevel");
    data.collectCardBonus.canBonusCount =
        RequireInt(ChildText(card, "CanBonusCount", "CardBonus"), "CardBonus/CanBonusCount");
    return data;
}

}  // namespace

std::optional<GiftData> GiftData::Parse(std::string_view xml, std::string* error) {
    try {
        // Only ParseError is caught, so something like std::bad_alloc still reaches the caller. On
        // success error is left as it was.
        return RequireGiftData(xml);
    } catch (const ParseError& e) {
        if (error) *error = e.message;
        return std::nullopt;
    }
}

// Runs the same code as a pack's Trigger element, with the fixed word Trigger as the place named
// in messages.
std::optional<GiftData::Triggers> GiftData::ParseTriggers(std::string_view text, std::string* error) {
    try {
        return RequireTriggers(text, "Trigger");
    } catch (const ParseError& e) {
        if (error) *error = e.message;
        return std::nullopt;
    }
}
