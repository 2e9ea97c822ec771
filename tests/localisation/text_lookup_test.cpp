// Texts by id in the player's language: the stored name picks the column, else the device's language;
// the font rule; ids outside the table.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"
#include "tests/localisation/localisation_fixture.h"

namespace {

using localisation_test::LocalisationTest;

// One row of the lookup table test. The stored name and the device language go in, and the text
// under the id must come out. Id 0 holds each column's own language code, so a row asking for id 0
// names directly the column that was read: "Greek" on en_US gives "el".
struct LookupCase {
    const char* stored;  // nullptr: nothing stored
    const char* device;
    int id;
    const char* text;
};

// googletest finds this by the argument's namespace, so it must stay beside LookupCase. A null
// name is replaced by a word because streaming a null char pointer is undefined.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << (c.stored ? c.stored : "(nothing)") << " on " << c.device << ", text " << c.id;
}

// WithParamInterface adds GetParam to the shared fixture, which can then still serve the plain
// TEST_F cases below.
class TextLookup : public LocalisationTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(TextLookup, ReadsTheColumnOfThePlayersLanguage) {
    const LookupCase& c = GetParam();
    locale.SetDevice(c.device);
    // A null name leaves the key unwritten, while the row with "" really stores an empty name.
    // Both must fall back to the device.
    if (c.stored) Store(c.stored);
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(c.id), c.text);
    // Looking up never writes the choice.
    EXPECT_EQ(Stored(), c.stored ? c.stored : "");
}

// Each row runs as a test of its own on a new fixture, so no row depends on what another one
// stored.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextLookup,
    ::testing::Values(
        // A stored name decides, whatever the device.
        LookupCase{"English", "fr_FR", 89, "Level"}, LookupCase{"German", "en_US", 89, "Niveau"},
        LookupCase{"Greek", "en_US", 0, "el"}, LookupCase{"Indian", "en_US", 0, "hi"},
        LookupCase{"Indian", "en_US", 89, "स्तर"}, LookupCase{"Chinese", "en_US", 89, "關卡"},
        LookupCase{"Arabic", "en_US", 89, "مستوى"}, LookupCase{"Hungarian", "en_US", 89, "Szint"},
        // Anything but one of the twenty exact names counts as none: the device decides.
        LookupCase{"english", "fr_FR", 0, "fr"}, LookupCase{"Klingon", "fr_FR", 0, "fr"},
        LookupCase{"", "ja_JP", 0, "ja"}, LookupCase{nullptr, "ko_KR", 89, "수평"},
        // Traditional Chinese devices read the Chinese column; Simplified and plain Chinese read English.
        LookupCase{nullptr, "zh_TW", 0, "zh"}, LookupCase{nullptr, "zh_CN", 0, "en"},
        LookupCase{nullptr, "zh", 0, "en"},
        // No device reaches the Hindi column, nor does one the table lacks.
        LookupCase{nullptr, "hi_IN", 0, "en"}, LookupCase{nullptr, "uk_UA", 0, "en"},
        LookupCase{nullptr, "C", 0, "en"},
        // The English texts, their typos mended.
        LookupCase{"English", "en_US", 1, "Watch an AD for"},
        LookupCase{"English", "en_US", 199, "Clear all the cards on the table!"},
        LookupCase{"English", "en_US", 159,
                   "You can now buy your Piggy Bank. But you can also collect more Stars!"},
        LookupCase{"English", "en_US", 50, "The daffodil is completed!"},
        LookupCase{"English", "en_US", 136, "Chef, we have a customer. He wants French fries now."},
        LookupCase{"English", "en_US", 170, "Joker"}, LookupCase{"English", "en_US", 191, "Wild card"}));

// The language is worked out anew at each lookup, so a change needs no reload.
TEST_F(LocalisationTest, ANewlyStoredNameShowsOnTheNextLookup) {
    Store("English");
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(89), "Level");
    Store("German");
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(89), "Niveau");
    // While "German" is stored the new device language has no say. It decides only once the key is
    // deleted, and es_ES then gives "Nivel".
    locale.SetDevice("es_ES");
    store.DeleteKey(LanguageNames::kPreferenceKey);
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(89), "Nivel");
}

TEST_F(LocalisationTest, AnIdOutsideTheTableIsLoggedAndGivesNoText) {
    engine::log::Capture log;
    // The nearest id on either side of the valid range, then one far beyond it. The first invalid
    // id above is kRowCount itself, as rows count from 0.
    for (int id : {-1, MultiLanguage::kRowCount, 100000}) {
        // Each id is judged only by the messages of its own lookup.
        log.Clear();
        EXPECT_EQ(MultiLanguage::GetLanguageStringById(id), "");
        EXPECT_TRUE(log.Contains("text id " + std::to_string(id) + " is outside 0 to " +
                                 std::to_string(MultiLanguage::kRowCount - 1)))
            << id;
    }
    // Failed lookups leave the table usable: valid ids still give their texts.
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(199), "Clear all the cards on the table!");
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(211), "Ends in");
}

// Font tests share one scene, in which every language asked about gets a text object of its own.
class FontRule : public LocalisationTest {
  protected:
    // Stores the name first, since SetFont takes no language and has to find the player's choice
    // itself. The new Text component keeps a font set by an earlier call from passing for this
    // call's result.
    std::string FontFor(const char* language) {
        Store(language);
        engine::Text* text = scene.CreateObject(language)->AddComponent<engine::Text>();
        MultiLanguage::SetFont(*text);
        return text->font();
    }
    engine::Scene scene;
};

// The two lists hold six and fourteen names, together the twenty exact names that count as a
// stored language. A new language needs a place in one of them.
TEST_F(FontRule, SixLanguagesTakeTheChineseFontAndChineseItselfTheDefault) {
    const std::string chinese(SceneFonts::kChineseFamily), standard(SceneFonts::kDefaultFamily);
    for (const char* language : {"Portuguese", "Arabic", "Japanese", "Korean", "Indian", "Russian"})
        EXPECT_EQ(FontFor(language), chinese) << language;
    for (const char* language : {"English", "Spanish", "French", "German", "Chinese", "Italian", "Indonesian",
                                 "Turkish", "Dutch", "Swedish", "Romanian", "Polish", "Greek", "Hungarian"})
        EXPECT_EQ(FontFor(language), standard) << language;
}

TEST_F(FontRule, FollowsTheSceneSwitchersFonts) {
    auto* sceneMngr = scene.CreateObject("SceneMngr")->AddComponent<SceneMngr>();
    scene.Boot();
    SceneFonts::Install(*sceneMngr);
    EXPECT_EQ(FontFor("Russian"), SceneFonts::kChineseFamily);
    // The fields change after Install, and the next SetFont must already use them. Spanish then
    // takes the new default, and Japanese takes whatever family the Chinese field names, here
    // "Default", so the rule picks a field and not a fixed family.
    sceneMngr->fontDefalut = "Title";
    sceneMngr->fontChinese = "Default";
    EXPECT_EQ(FontFor("Spanish"), "Title");
    EXPECT_EQ(FontFor("Japanese"), "Default");
}

}  // namespace
