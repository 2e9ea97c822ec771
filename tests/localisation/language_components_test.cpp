// The scene's language-bound components: the text component with a text id, Language with twenty
// texts of its own, ChangePosByLanguage with eleven positions, and the older LanguageNew code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "localisation/change_pos_by_language.h"
#include "localisation/language.h"
#include "localisation/language_new.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"
#include "tests/localisation/localisation_fixture.h"

namespace {

using localisation_test::LocalisationTest;

// Runs the language-bound components in a small scene and checks what they show for a stored name,
// for a device language and after a language change. The helpers place objects with known starting
// values, Start boots the scene, and the tests then store another name and raise
// languageChangeAction, since storing alone updates nothing. The scene belongs to this class, so
// it is torn down before the base fixture clears the event and the preference store. The last
// tests cover LanguageNew, which keeps a numeric code and an event of its own.
class LanguageComponents : public LocalisationTest {
  protected:
    // A scene text with the text component showing `id`, started.
    engine::Text& TextWithId(int id, std::string font = "Title") {
        engine::GameObject* object = scene.CreateObject("Text" + std::to_string(id));
        auto* text = object->AddComponent<engine::Text>();
        // A marker text: if it is still there after Start, the component wrote nothing.
        text->SetText("as placed");
        text->SetFont(std::move(font));
        object->AddComponent<MultiLanguage>()->id = id;
        return *text;
    }
    // "Entry 0" (English) to "Entry 19" (Hungarian).
    engine::Text& TextWithOwnEntries(std::size_t count = 20) {
        engine::GameObject* object = scene.CreateObject("Own");
        auto* text = object->AddComponent<engine::Text>();
        text->SetText("as placed");
        text->SetFont("Title");
        auto* language = object->AddComponent<Language>();
        // Each entry names its own index, so the text shown tells which language was picked. A
        // smaller count makes a list that ends too early.
        for (std::size_t i = 0; i < count; ++i)
            language->textValue.push_back("Entry " + std::to_string(i));
        return *text;
    }
    // Positions (index, 0, 0) for English to Russian.
    engine::GameObject& Placed(std::size_t count = 11) {
        engine::GameObject* object = scene.CreateObject("Placed");
        auto* placed = object->AddComponent<ChangePosByLanguage>();
        for (std::size_t i = 0; i < count; ++i)
            placed->pos.push_back({static_cast<float>(i), 0, 0});
        // No entry of the list has x = -1, so an object still there was never moved, while 0 means
        // it was placed for English.
        object->transform().SetLocalPosition({-1, -1, 0});
        return *object;
    }
    // The frame after Boot gives the components their start; the tests read texts and positions
    // only after it.
    void Start() {
        scene.Boot();
        scene.Frame(1.0f / 60);
    }
    static float X(const engine::GameObject& object) { return object.transform().localPosition().x; }

    engine::Scene scene;
};

// Indian is index 9 in the table, which gives Entry 9 and x = 9. Text id 89 is the word for level.
TEST_F(LanguageComponents, AllThreeFollowTheStoredNameWhenTheyStart) {
    Store("Indian");
    engine::Text& text = TextWithId(89);
    engine::Text& own = TextWithOwnEntries();
    engine::GameObject& placed = Placed();
    Start();
    EXPECT_EQ(text.text(), "स्तर");
    EXPECT_EQ(own.text(), "Entry 9");
    EXPECT_EQ(X(placed), 9);
    // The text component leaves the font alone; Language always takes the default scene font.
    EXPECT_EQ(text.font(), "Title");
    EXPECT_EQ(own.font(), SceneFonts::fontDefalut());
}

// Italian is index 11 and the positions end at Russian, index 10. The position therefore falls
// back to the device's French, index 4, while the texts have an Italian entry and use it.
TEST_F(LanguageComponents, ItalianOnAFrenchDevicePlacesAsFrenchButTextsAsItalian) {
    locale.SetDevice("fr_FR.UTF-8");
    Store("Italian");
    engine::Text& text = TextWithId(89);
    engine::Text& own = TextWithOwnEntries();
    engine::GameObject& placed = Placed();
    Start();
    EXPECT_EQ(text.text(), "Livello");
    EXPECT_EQ(own.text(), "Entry 11");
    EXPECT_EQ(X(placed), 4);
}

TEST_F(LanguageComponents, WithNothingStoredAnUnlistedDeviceGivesEnglishEverywhere) {
    locale.SetDevice("uk_UA.UTF-8");
    // Text id 0 holds the language's own code, which shows directly which column was read.
    engine::Text& code = TextWithId(0);
    engine::Text& own = TextWithOwnEntries();
    engine::GameObject& placed = Placed();
    Start();
    EXPECT_EQ(code.text(), "en");
    EXPECT_EQ(own.text(), "Entry 0");
    EXPECT_EQ(X(placed), 0);

    // A Traditional Chinese device reaches Chinese in all three.
    locale.SetDevice("zh_TW.UTF-8");
    // Nothing is stored, so the raise makes the components ask the device again and pick up its
    // new locale.
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(code.text(), "zh");
    EXPECT_EQ(own.text(), "Entry 8");
    EXPECT_EQ(X(placed), 8);
}

TEST_F(LanguageComponents, ARaiseRetextsEverySubscriberAlsoInactiveOnesAndNothingAccumulates) {
    Store("English");
    engine::Text& text = TextWithId(89);
    engine::Text& own = TextWithOwnEntries();
    engine::GameObject& placed = Placed();
    Start();
    text.gameObject().SetActive(false);
    const std::size_t listeners = MultiLanguage::languageChangeAction.ListenerCount();
    // One subscription for each of the three components. The text whose object was just switched
    // off still holds its own.
    EXPECT_EQ(listeners, 3u);

    Store("Spanish");
    // Nothing reads the language until the event says so.
    EXPECT_EQ(text.text(), "Level");
    // Raised twice on purpose: the second pass must replace texts and position with the same
    // values and add no listener.
    MultiLanguage::languageChangeAction.Raise();
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text.text(), "Nivel");
    EXPECT_EQ(own.text(), "Entry 1");
    EXPECT_EQ(X(placed), 1);
    EXPECT_EQ(MultiLanguage::languageChangeAction.ListenerCount(), listeners);

    // Switched on and off again, the text component stays subscribed.
    text.gameObject().SetActive(true);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(MultiLanguage::languageChangeAction.ListenerCount(), listeners);
}

// A subscription has to end with its component, or the next raise would call into a destroyed
// object. The frame lets the destruction finish before the listeners are counted.
TEST_F(LanguageComponents, ADestroyedComponentIsNoLongerCalled) {
    Store("English");
    engine::Text& text = TextWithId(89);
    engine::Text& own = TextWithOwnEntries();
    engine::GameObject& placed = Placed();
    Start();
    engine::Destroy(&text.gameObject());
    engine::Destroy(&own.gameObject());
    engine::Destroy(&placed);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(MultiLanguage::languageChangeAction.ListenerCount(), 0u);
    Store("German");
    MultiLanguage::languageChangeAction.Raise();  // must not reach the components that are gone
}

TEST_F(LanguageComponents, SettingsTooShortAreLoggedAndChangeNothing) {
    engine::log::Capture log;
    Store("Hungarian");
    // Ids run from 0 to kRowCount - 1, so kRowCount is the first one outside.
    engine::Text& badId = TextWithId(MultiLanguage::kRowCount);
    // Hungarian is index 19 and needs all twenty entries. With eleven, both the text and the font
    // must stay as they were.
    engine::Text& own = TextWithOwnEntries(11);
    engine::GameObject& placed = Placed();
    Start();
    EXPECT_EQ(badId.text(), "as placed");
    EXPECT_TRUE(log.Contains("text id " + std::to_string(MultiLanguage::kRowCount) + " is outside 0 to " +
                             std::to_string(MultiLanguage::kRowCount - 1)));
    EXPECT_EQ(own.text(), "as placed");
    EXPECT_EQ(own.font(), "Title");
    EXPECT_TRUE(log.Contains("no text for language Hungarian (11 of 20 given)"));
    // Hungarian is not among the eleven positions: the device's (English) is taken.
    EXPECT_EQ(X(placed), 0);

    // Russian, index 10, is one of the languages that have a position, so the device is not asked.
    // A list of five simply lacks the entry: the object stays at -1 and the gap is logged.
    Store("Russian");
    ChangePosByLanguage* shortList = Placed(5).GetComponent<ChangePosByLanguage>();
    scene.Frame(1.0f / 60);
    EXPECT_EQ(X(shortList->gameObject()), -1);
    EXPECT_TRUE(log.Contains("no position for language Russian (5 of 11 given)"));
}

TEST_F(LanguageComponents, ATextComponentOnAnObjectWithoutATextIsLogged) {
    engine::log::Capture log;
    // The object gets no Text, so the component has nothing to write to and must report the
    // object's path instead.
    scene.CreateObject("Bare")->AddComponent<MultiLanguage>()->id = 3;
    Start();
    EXPECT_TRUE(log.Contains("MultiLanguage on '/Bare': the object has no text to fill"));
}

// These codes are not table indexes: Spanish is 2 here but 1 in the table, Dutch 7 against 14.
struct CodeCase {
    const char* device;
    int code;
};

// The base fixture takes no parameter, so WithParamInterface adds it while the store and locale
// set-up stay shared.
class LanguageNewCode : public LocalisationTest, public ::testing::WithParamInterface<CodeCase> {};

// The store starts empty, so the code has to come from the device. The default of -1 tells a
// missing key from any stored code.
TEST_P(LanguageNewCode, InitOnlyOnceStoresTheDevicesCode) {
    locale.SetDevice(GetParam().device);
    LanguageNew::InitOnlyOnce();
    EXPECT_EQ(LanguageNew::currentLanguage, GetParam().code);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lang", -1), GetParam().code);
}

// German shares code 1 with English, and so does Simplified Chinese. A bare zh counts as Chinese
// here, unlike in the table, where it gives index 0.
INSTANTIATE_TEST_SUITE_P(Devices, LanguageNewCode,
                         ::testing::Values(CodeCase{"es_ES", 2}, CodeCase{"pt_PT", 3}, CodeCase{"ar_SA", 4},
                                           CodeCase{"fr_FR", 5}, CodeCase{"ja_JP", 6}, CodeCase{"nl_NL", 7},
                                           CodeCase{"ko_KR", 8}, CodeCase{"zh", 10}, CodeCase{"zh_TW", 10},
                                           CodeCase{"zh_CN", 1}, CodeCase{"ru_RU", 11}, CodeCase{"tr_TR", 12},
                                           CodeCase{"vi_VN", 13}, CodeCase{"uk_UA", 15}, CodeCase{"de_DE", 1},
                                           CodeCase{"en_US", 1}),
                         [](const auto& info) {
                             // GoogleTest keeps underscores in test names for itself, so es_ES
                             // becomes esxES. The names stay distinct, as a suite requires.
                             std::string name = info.param.device;
                             for (char& c : name)
                                 if (c == '_') c = 'x';
                             return name;
                         });

TEST_F(LocalisationTest, LanguageNewReadsItsStoredCodeAndCleansUpItsEvent) {
    LanguageNew::Init();
    EXPECT_EQ(LanguageNew::currentLanguage, 1);
    LanguageNew::SetCurrentLangugae(11);
    // Overwrites the value in memory, so that the 11 read afterwards can only come from the store.
    LanguageNew::currentLanguage = 0;
    LanguageNew::Init();
    EXPECT_EQ(LanguageNew::currentLanguage, 11);

    int calls = 0;
    // The connection is held to the end of the test, so only CleanUp can be the reason why the
    // listener is not called.
    engine::Connection kept = LanguageNew::languageChangeAction.Connect([&] { ++calls; });
    LanguageNew::CleanUp();
    LanguageNew::languageChangeAction.Raise();
    EXPECT_EQ(calls, 0);
}

}  // namespace
