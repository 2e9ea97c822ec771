// The language picker: opening marks the player's language in picker order, a tapped row takes the
// mark, Done stores it and every listener shows the new language, the close button stores nothing.
#include "localisation/panel_language.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "localisation/change_pos_by_language.h"
#include "localisation/language.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"
#include "tests/localisation/localisation_fixture.h"
#include "tests/localisation/picker_world.h"

namespace {

using localisation_test::LocalisationTest;
using localisation_test::PickerWorld;
using Rows = std::vector<int>;

// Drives the language picker by taps, as a player would, and checks the marks, the stored name and
// the number of language-change events. The fixture connects its own listener before the world
// boots, so raised counts each event from the start. A test stores a name or sets the device's
// locale, opens the picker, taps rows, and leaves by Done or by the close button. Only Done may
// change the stored name.
class Picker : public LocalisationTest {
  protected:
    Picker() {
        raised = std::make_shared<int>(0);
        // The listener shares ownership of the counter, so an event raised while the fixture is
        // being taken down still has a live number to add to.
        countRaises = MultiLanguage::languageChangeAction.Connect([count = raised] { ++*count; });
    }
    void TapRow(int row) { world.Tap(world.Row(row)); }
    void TapDone() { world.Tap(world.Part("ButtonDone")); }
    // Waits out the closing animation, so the picker can be opened again at once. TapDone does not
    // wait; its callers run the world themselves where they need it closed.
    void TapClose() {
        world.Tap(world.Part("ButtonClose"));
        world.Run(1);
    }

    PickerWorld world;
    std::shared_ptr<int> raised;
    engine::Connection countRaises;
};

// Picker order is not table order: Chinese is index 8 in the table but row 9 here, and Indian is
// index 9 but row 8.
TEST_F(Picker, OpeningMarksTheStoredLanguageInPickerOrderAndRaisesTheEventOnce) {
    Store("Chinese");
    world.Boot();
    world.OpenPicker();
    EXPECT_EQ(world.MarkedRows(), Rows{9});
    EXPECT_EQ(*raised, 1);
    TapClose();
    EXPECT_EQ(*raised, 1);
    EXPECT_TRUE(world.panels().OpenPanelNames().empty());
    EXPECT_EQ(Stored(), "Chinese");
}

// The world is booted once and the device changes between openings, so each opening must work out
// the language afresh. Simplified Chinese and Hindi both mark English, row 0.
TEST_F(Picker, WithNothingStoredTheDevicesLanguageIsMarked) {
    world.Boot();
    const struct {
        const char* device;
        int row;
    } cases[] = {{"zh_TW.UTF-8", 9}, {"zh_CN.UTF-8", 0}, {"hi_IN", 0}, {"el_GR", 18}, {"de_AT", 6}};
    for (const auto& c : cases) {
        locale.SetDevice(c.device);
        world.OpenPicker();
        EXPECT_EQ(world.MarkedRows(), Rows{c.row}) << c.device;
        TapClose();
    }
    // Marking the device's language must not store it: after five openings and closings there is
    // still no name.
    EXPECT_EQ(Stored(), "");
}

TEST_F(Picker, DoneStoresTheTappedRowAndEveryListenerShowsTheNewLanguage) {
    Store("English");
    // Placed in the scene: a text with a text id, one with texts of its own, one placed by language,
    // and a screen that fills its text by code and listens, as the level-scene menu does.
    engine::GameObject* levelLabel = world.scene.CreateObject("LevelLabel");
    auto* label = levelLabel->AddComponent<engine::Text>();
    levelLabel->AddComponent<MultiLanguage>()->id = 89;
    engine::GameObject* own = world.scene.CreateObject("Own");
    auto* ownText = own->AddComponent<engine::Text>();
    // Only index 9 holds the right text, and the position list below is filled the same way. Using
    // the picker's row 8 as a table index would give "other" and a zero position.
    own->AddComponent<Language>()->textValue = std::vector<std::string>(20, "other");
    own->GetComponent<Language>()->textValue[9] = "हिन्दी";
    engine::GameObject* placed = world.scene.CreateObject("Placed");
    placed->AddComponent<ChangePosByLanguage>()->pos = std::vector<engine::Vec3>(11, engine::Vec3{});
    placed->GetComponent<ChangePosByLanguage>()->pos[9] = {7, 8, 0};
    auto* menuText = world.scene.CreateObject("MenuLevel")->AddComponent<engine::Text>();
    // Stands for code that fills its text by hand: it has to set both the string and the font each
    // time the event comes.
    engine::Connection menu = MultiLanguage::languageChangeAction.Connect([menuText] {
        menuText->SetText(MultiLanguage::GetLanguageStringById(89) + " 12");
        MultiLanguage::SetFont(*menuText);
    });
    world.Boot();
    EXPECT_EQ(label->text(), "Level");

    PanelLanguage& picker = world.OpenPicker();
    // Drops the sounds made by opening, so the one button sound found later belongs to the row
    // tap.
    world.audio->Clear();
    TapRow(8);
    EXPECT_EQ(world.MarkedRows(), Rows{8});
    EXPECT_EQ(picker.chosenRow(), 8);
    EXPECT_EQ(world.audio->PlaysOf("button_taped").size(), 1u);
    // A tap moves only the mark; the stored name stays English until Done.
    EXPECT_EQ(Stored(), "English");

    // Opening has already raised the event, so Done is measured as a difference of exactly one.
    const int raisedBefore = *raised;
    TapDone();
    EXPECT_EQ(Stored(), "Indian");
    EXPECT_EQ(*raised, raisedBefore + 1);
    EXPECT_EQ(world.MarkedRows(), Rows{8});
    EXPECT_EQ(label->text(), "स्तर");
    EXPECT_EQ(ownText->text(), "हिन्दी");
    EXPECT_EQ(ownText->font(), SceneFonts::fontDefalut());
    EXPECT_EQ(placed->transform().localPosition(), (engine::Vec3{7, 8, 0}));
    EXPECT_EQ(menuText->text(), "स्तर 12");
    EXPECT_EQ(menuText->font(), SceneFonts::fontChinese());
    // The picker's own texts follow too, and it has closed.
    EXPECT_EQ(world.Part("ButtonDone/Text").GetComponent<engine::Text>()->text(),
              MultiLanguage::GetLanguageStringById(83));
    world.Run(1);
    EXPECT_TRUE(world.panels().OpenPanelNames().empty());
    EXPECT_FALSE(world.Picker().activeSelf());
}

// The single event is the one from opening: neither the two taps nor the close adds another.
// Reopening drops the mark left on row 5 and shows German, row 6, again.
TEST_F(Picker, CloseStoresNothingAndTheNextOpeningFollowsTheStoredName) {
    Store("German");
    world.Boot();
    world.OpenPicker();
    TapRow(3);
    TapRow(5);
    TapClose();
    EXPECT_EQ(Stored(), "German");
    EXPECT_EQ(*raised, 1);
    EXPECT_EQ(world.MarkedRows(), Rows{5});  // the marks keep the last tap while the picker is closed

    world.OpenPicker();
    EXPECT_EQ(world.MarkedRows(), Rows{6});
    EXPECT_EQ(*raised, 2);
}

// The abandoned tap on row 5 must not survive in the picker. Were the chosen row not reset on
// opening, Done would store that row's language although the marks show Spanish.
TEST_F(Picker, DoneWithoutATapStoresWhatTheMarksShowNotAnEarlierTap) {
    Store("Spanish");
    world.Boot();
    world.OpenPicker();
    TapRow(5);
    TapClose();
    world.OpenPicker();
    EXPECT_EQ(world.MarkedRows(), Rows{1});
    TapDone();
    EXPECT_EQ(Stored(), "Spanish");

    // Nothing stored yet: the device's language is marked, and Done makes it the stored choice.
    store.DeleteKey(LanguageNames::kPreferenceKey);
    locale.SetDevice("zh_HK.UTF-8");
    // Done starts the closing; the picker needs this second to finish before it is opened again.
    world.Run(1);
    world.OpenPicker();
    TapDone();
    EXPECT_EQ(Stored(), "Chinese");
}

TEST_F(Picker, ARowOutsideThePickerIsLoggedAndChangesNothing) {
    engine::log::Capture log;
    Store("Polish");
    world.Boot();
    PanelLanguage& picker = world.OpenPicker();
    // Rows run from 0 to 19, so 20 and -1 are the nearest values outside at each end.
    picker.Change(20);
    picker.Change(-1);
    EXPECT_TRUE(log.Contains("PanelLanguage: there is no row 20 to choose"));
    EXPECT_EQ(world.MarkedRows(), Rows{17});
    // Done after the refused rows still stores Polish, which shows that they changed the chosen
    // row no more than the marks.
    picker.Done();
    EXPECT_EQ(Stored(), "Polish");
}

}  // namespace
