// The device's language from the desktop's locale environment, and the game's default-language map.
#include "localisation/device_language.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/localisation/localisation_fixture.h"

namespace {

using localisation_test::LocaleEnvironment;

// Checks the way from a locale string to a language, from there to the table index, and on to the
// name used at first start. The table of cases calls the two mapping functions directly. The later
// tests go through the process environment instead, using LocaleEnvironment, which puts the old
// variables back when each test ends.
struct LocaleCase {
    const char* locale;
    SystemLanguage language;
    int languageIndex;  // table order; 0 English
};

// GoogleTest finds this by argument lookup and uses it to print a case. The quotes keep the empty
// locale visible.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << '"' << c.locale << '"';
}

class DeviceLocale : public ::testing::TestWithParam<LocaleCase> {};

// The index is looked up from the expected language, not from the first call's result, so each
// mapping fails on its own. Index 0 means English and is also the answer for languages without a
// row.
TEST_P(DeviceLocale, GivesTheLanguageAndItsIndex) {
    EXPECT_EQ(SystemLanguageOfLocale(GetParam().locale), GetParam().language);
    EXPECT_EQ(DeviceLanguageIndex(GetParam().language), GetParam().languageIndex);
}

using L = SystemLanguage;
// Script wins over region: zh_Hant_CN is Traditional although zh_CN is Simplified, and zh-Hans-HK
// is Simplified although zh_HK is Traditional. A bare zh is neither and falls to 0.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLocale,
    ::testing::Values(
        // Codeset, modifier, region and case do not matter.
        LocaleCase{"en_US.UTF-8", L::English, 0}, LocaleCase{"EN_gb", L::English, 0},
        LocaleCase{"es_ES.ISO-8859-15@euro", L::Spanish, 1}, LocaleCase{"pt_BR.UTF-8", L::Portuguese, 2},
        LocaleCase{"ar_EG", L::Arabic, 3}, LocaleCase{"fr-CA", L::French, 4},
        LocaleCase{"ja_JP.eucJP", L::Japanese, 5}, LocaleCase{"de", L::German, 6},
        LocaleCase{"ko_KR", L::Korean, 7},
        // Chinese by script, else by region: Traditional is the table's Chinese.
        LocaleCase{"zh_TW.UTF-8", L::ChineseTraditional, 8}, LocaleCase{"zh_HK", L::ChineseTraditional, 8},
        LocaleCase{"zh_MO", L::ChineseTraditional, 8}, LocaleCase{"zh-Hant", L::ChineseTraditional, 8},
        LocaleCase{"zh_Hant_CN", L::ChineseTraditional, 8},
        LocaleCase{"zh_CN.GB18030", L::ChineseSimplified, 0}, LocaleCase{"zh_SG", L::ChineseSimplified, 0},
        LocaleCase{"zh-Hans-HK", L::ChineseSimplified, 0}, LocaleCase{"zh.UTF-8", L::Chinese, 0},
        LocaleCase{"ru_RU", L::Russian, 10}, LocaleCase{"it_IT", L::Italian, 11},
        LocaleCase{"id_ID", L::Indonesian, 12}, LocaleCase{"in_ID", L::Indonesian, 12},
        LocaleCase{"tr_TR", L::Turkish, 13}, LocaleCase{"nl_BE", L::Dutch, 14},
        LocaleCase{"sv_FI", L::Swedish, 15}, LocaleCase{"ro_RO", L::Romanian, 16},
        LocaleCase{"pl_PL", L::Polish, 17}, LocaleCase{"el_GR.UTF-8", L::Greek, 18},
        LocaleCase{"hu_HU", L::Hungarian, 19},
        // Known to the older language code, but English here; no device gives Indian.
        LocaleCase{"vi_VN", L::Vietnamese, 0}, LocaleCase{"uk_UA", L::Ukrainian, 0},
        LocaleCase{"hi_IN", L::Hindi, 0},
        // Nothing usable.
        LocaleCase{"C", L::Unknown, 0}, LocaleCase{"POSIX", L::Unknown, 0}, LocaleCase{"", L::Unknown, 0},
        LocaleCase{"_.@", L::Unknown, 0}, LocaleCase{"he_IL", L::Unknown, 0}));

// The variables are added from the weakest to the strongest, so each step shows the new one
// overriding those already set.
TEST(DeviceLanguage, LcAllThenLcMessagesThenLangTheFirstNotEmpty) {
    LocaleEnvironment locale;
    // Clears all three variables, so the machine running the test cannot add a language of its
    // own.
    locale.SetDevice("");
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::Unknown);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::German);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::Japanese);
    // Set but empty counts as not set: the search goes on to LC_MESSAGES and the answer stays
    // Japanese.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::Japanese);
    setenv("LC_ALL", "zh_HK.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::ChineseTraditional);
}

// Only Traditional gets the name Chinese; a Simplified device starts in English. Hindi also starts
// in English, although the table has a language named Indian.
TEST(DeviceLanguage, FirstStartNameTellsTheTwoChineseScriptsApart) {
    LocaleEnvironment locale;
    locale.SetDevice("zh_TW.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "Chinese");
    locale.SetDevice("zh_CN.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "English");
    locale.SetDevice("el_GR.UTF-8");
    EXPECT_EQ(DeviceLanguageName(), "Greek");
    locale.SetDevice("hi_IN");
    EXPECT_EQ(DeviceLanguageName(), "English");
}

}  // namespace
