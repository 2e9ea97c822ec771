// The ad configuration's reply and the language codes of its request, apart from the fetch so that the
// fuzz target builds them alone.
#include "foundation/remote/ad_config.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <vector>

#include "foundation/remote/reply_fields.h"

namespace {

// Names match by exact, case-sensitive comparison in LanguageCode, so "german" misses the table
// and gets "en".
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kLanguageCodes{{
    {"English", "en"},  {"French", "fr"},   {"Chinese", "zh"}, {"Indonesian", "id"}, {"Spanish", "es"},
    {"Japanese", "ja"}, {"Indian", "hi"},   {"Turkish", "tr"}, {"Portuguese", "pt"}, {"German", "de"},
    {"Russian", "ru"},  {"Dutch", "nl"},    {"Arabic", "ar"},  {"Korean", "ko"},     {"Italian", "it"},
    {"Swedish", "sv"},  {"Romanian", "ro"}, {"Polish", "pl"},  {"Greek", "el"},      {"Hungarian", "hu"},
}};

// Cuts at most `wanted` fields off the front; the results are views into the caller's text and
// live only as long as it does. "true*5*" gives three fields, the last one empty.
std::vector<std::string_view> SplitFields(std::string_view body, std::size_t wanted) {
    std::vector<std::string_view> fields;
    while (fields.size() < wanted) {
        const auto at = body.find('*');
        fields.push_back(body.substr(0, at));
        // The break has to come before the prefix is removed: npos + 1 wraps to 0, and the same
        // rest would be pushed again until `wanted` is reached.
        if (at == std::string_view::npos) break;
        body.remove_prefix(at + 1);
    }
    return fields;
}

}  // namespace

std::optional<AdConfigReply> AdConfig::Parse(std::string_view body, std::string* error) {
    const auto fields = SplitFields(body, 6);
    if (fields.size() < 6) {
        if (error) *error = fmt::format("{} fields instead of 6", fields.size());
        return std::nullopt;
    }
    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Field 0 is the flag, so numbers[0] comes from field 1, and the error names that same
        // field number.
        const auto number = reply_fields::ParseInt(fields[i + 1]);
        if (!number) {
            if (error) *error = fmt::format("field {} is not an integer", i + 1);
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    // The values fill the struct by position, so their order must follow its member order. "True"
    // or "1" counts as false.
    return AdConfigReply{
        reply_fields::Trim(fields[0]) == "true", numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

std::string_view AdConfig::LanguageCode(std::string_view languageName) {
    for (const auto& [name, code] : kLanguageCodes)
        if (name == languageName) return code;
    return "en";
}
