#pragma once
// The phone's system language, as far as the game tells languages apart. On the desktop it comes from
// the locale environment (LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty), as
// "zh_TW.UTF-8", "pt_BR", "sr_RS@latin" or "zh-Hant". Chinese is told apart by script: Taiwan, Hong Kong,
// Macau and "Hant" are Traditional, mainland China, Singapore and "Hans" Simplified, and Chinese with
// neither is plain Chinese.
#include <string_view>

enum class SystemLanguage {
    Unknown,  // "C", "POSIX", nothing set, or a language the game has no use for
    English,
    Spanish,
    Portuguese,
    Arabic,
    French,
    Japanese,
    German,
    Korean,
    Chinese,  // no script or region that says which
    ChineseSimplified,
    ChineseTraditional,
    Russian,
    Italian,
    Indonesian,
    Turkish,
    Dutch,
    Swedish,
    Romanian,
    Polish,
    Greek,
    Hungarian,
    Vietnamese,
    Ukrainian,
    Hindi,
};

// A locale name ("ja_JP.UTF-8") as a system language.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);
// The device's language now (read again on every call).
SystemLanguage DeviceLanguage();

// The game's default-language map: the device language as a language index of the text table (table
// order, 0 English to 19 Hungarian). English for every language the map does not list, which includes
// plain and Simplified Chinese; Hindi too, so no device reaches "Indian" (only the picker does).
int DeviceLanguageIndex(SystemLanguage language);
// The language name a first start stores for this device ("Chinese" only for Traditional Chinese).
std::string_view DeviceLanguageName();
