/*
 * Turns the locale environment into a SystemLanguage, and that into an index of the game's text
 * table. DeviceLanguage picks the variable, then SystemLanguageOfLocale splits its value into
 * lower-case parts and matches the first one; for Chinese the later parts count as well. No result
 * is kept between calls.
 */
#include "localisation/device_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "localisation/language_names.h"

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}, lower case, without the codeset and the modifier.
std::vector<std::string> LocaleParts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    while (!locale.empty()) {
        // A missing separator gives npos, the largest size, which min turns into the end of the
        // string.
        const std::size_t end = std::min(locale.find_first_of("_-"), locale.size());
        parts.push_back(Lower(locale.substr(0, end)));
        // Steps over the separator too. The last part has none, and min keeps the step from going
        // past the end. A doubled separator leaves an empty part: "zh__TW" gives "zh", "", "tw".
        locale.remove_prefix(std::min(end + 1, locale.size()));
    }
    return parts;
}

SystemLanguage ChineseOf(const std::vector<std::string>& parts) {
    const auto has = [&](std::string_view part) {
        // Skips the language code itself; parts must hold at least one entry, which the caller has
        // checked.
        return std::find(parts.begin() + 1, parts.end(), part) != parts.end();
    };
    // A script says it outright; a region only by custom.
    if (has("hant")) return SystemLanguage::ChineseTraditional;
    if (has("hans")) return SystemLanguage::ChineseSimplified;
    // Reached only when no script was given, so "zh_Hans_HK" is already Simplified although
    // "zh_HK" is Traditional.
    if (has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    if (has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    const std::vector<std::string> parts = LocaleParts(locale);
    // An empty locale or one such as ".UTF-8" leaves no parts, and front() below needs one.
    if (parts.empty()) return SystemLanguage::Unknown;
    const std::string& code = parts.front();
    if (code == "zh") return ChineseOf(parts);
    static const std::pair<const char*, SystemLanguage> kCodes[] = {
        {"en", SystemLanguage::English},    {"es", SystemLanguage::Spanish},
        {"pt", SystemLanguage::Portuguese}, {"ar", SystemLanguage::Arabic},
        {"fr", SystemLanguage::French},     {"ja", SystemLanguage::Japanese},
        {"de", SystemLanguage::German},     {"ko", SystemLanguage::Korean},
        {"ru", SystemLanguage::Russian},    {"it", SystemLanguage::Italian},
        {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
        {"tr", SystemLanguage::Turkish},    {"nl", SystemLanguage::Dutch},
        {"sv", SystemLanguage::Swedish},    {"ro", SystemLanguage::Romanian},
        {"pl", SystemLanguage::Polish},     {"el", SystemLanguage::Greek},
        {"hu", SystemLanguage::Hungarian},  {"vi", SystemLanguage::Vietnamese},
        {"uk", SystemLanguage::Ukrainian},  {"hi", SystemLanguage::Hindi},
    };
    // The whole first part has to match: "en_GB" is English, but "eng" is Unknown.
    for (const auto& [name, language] : kCodes)
        if (code == name) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides even when it names no known language: LC_ALL=C
        // with LANG=fr_FR gives Unknown, not French.
        if (value && *value) return SystemLanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

int DeviceLanguageIndex(SystemLanguage language) {
    // The numbers are positions in LanguageNames::kTableOrder, so a change of order there has to
    // be carried over here.
    switch (language) {
        case SystemLanguage::Spanish:
            return 1;
        case SystemLanguage::Portuguese:
            return 2;
        case SystemLanguage::Arabic:
            return 3;
        case SystemLanguage::French:
            return 4;
        case SystemLanguage::Japanese:
            return 5;
        case SystemLanguage::German:
            return 6;
        case SystemLanguage::Korean:
            return 7;
        case SystemLanguage::ChineseTraditional:
            return 8;
        case SystemLanguage::Russian:
            return 10;
        case SystemLanguage::Italian:
            return 11;
        case SystemLanguage::Indonesian:
            return 12;
        case SystemLanguage::Turkish:
            return 13;
        case SystemLanguage::Dutch:
            return 14;
        case SystemLanguage::Swedish:
            return 15;
        case SystemLanguage::Romanian:
            return 16;
        case SystemLanguage::Polish:
            return 17;
        case SystemLanguage::Greek:
            return 18;
        case SystemLanguage::Hungarian:
            return 19;
        // Vietnamese and Ukrainian have no place in the table, so they end here together with
        // English and Unknown.
        default:
            return 0;
    }
}

std::string_view DeviceLanguageName() {
    return LanguageNames::NameAt(DeviceLanguageIndex(DeviceLanguage()));
}
