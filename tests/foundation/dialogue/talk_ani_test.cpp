/*
 * Covers the intro dialogue from the choice of its text to the change into the game. The first
 * tests pick a row of lines and a font from the stored language name and the device language, and
 * work out the typing time. The others run TalkAni in a small simulated scene: the fixture wires
 * everything, then a test sets stored values, calls Boot, and moves on with Step, Run and Tap. On
 * a first showing each line slides in and is typed, and a last tap closes the dialogue.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/dialogue/talk_ani.h"
#include "foundation/dialogue/talk_lines.h"
#include "foundation/scene/scene_mngr.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

// A stored name that has a row wins over the device, as Indian does on a Spanish device. Turkish
// and Greek have no row, so there the device decides. The font number is 1 for the Indian row, 2
// for the Chinese one and 0 for the other rows tried here.
TEST(TalkLines, StoredNameFirstThenTheDeviceLanguage) {
    const struct {
        const char* stored;
        TalkDevice device;
        const char* row;
        int font;
    } cases[] = {
        {"Turkish", TalkDevice::German, "German", 0},
        {"Chinese", TalkDevice::Other, "Chinese", 2},
        {"", TalkDevice::Other, "English", 0},
        {"Indian", TalkDevice::Spanish, "Indian", 1},
        {"", TalkDevice::ChineseTraditional, "Chinese", 2},
        {"Spanish", TalkDevice::Italian, "Spanish", 0},
        {"Greek", TalkDevice::Russian, "Russian", 0},
    };
    for (const auto& c : cases) {
        const TalkLines& row = ChooseTalkLines(c.stored, c.device);
        EXPECT_EQ(row.storedName, c.row) << c.stored;
        EXPECT_EQ(row.font, c.font) << c.stored;
    }
}

TEST(TalkLines, TypingRunsAtFortyCodeUnitsASecond) {
    // The first line has 67 code units and 67 / 40 = 1.675; the second has 69, which gives 1.725.
    EXPECT_FLOAT_EQ(TalkAni::TypingSeconds(TalkTable()[0].lines[0]), 1.675f);
    EXPECT_FLOAT_EQ(TalkAni::TypingSeconds(TalkTable()[0].lines[1]), 1.725f);
    // Two characters count as two units, 2 / 40 = 0.05. Counting their six UTF-8 bytes would give
    // 0.15.
    EXPECT_FLOAT_EQ(TalkAni::TypingSeconds("廚房"), 0.05f);
}

// Builds the scene by hand: a level that is on, a game that is off, the fade image, and a TalkAni
// with two slots and their texts. Boot is left to the tests, so they can still change the store
// before the dialogue starts.
class IntroDialogue : public ::testing::Test {
  protected:
    IntroDialogue() {
        level = &world.Ui("objLevel");
        game = &world.Ui("objGame");
        game->SetActive(false);
        engine::GameObject& fade = world.Ui("SceneChange");
        auto* black = fade.AddComponent<engine::Image>();
        fade.SetActive(false);
        auto* mngr = world.scene.CreateObject("SceneMngr")->AddComponent<SceneMngr>();
        mngr->objLevel = engine::Handle<engine::GameObject>(level);
        mngr->objGame = engine::Handle<engine::GameObject>(game);
        mngr->imageSceneChange = engine::Handle<engine::Image>(black);

        root = &world.Ui("TalkAni");
        mask = &world.Ui("Mask", root);
        // Starts switched off, so that finding it active later proves that TalkAni turned it on.
        mask->SetActive(false);
        talk = root->AddComponent<TalkAni>();
        talk->mask = engine::Handle<engine::GameObject>(mask);
        // The order has to follow the font numbers of the rows: 0, 1, 2.
        talk->font = {"TalkDefault", "TalkHindi", "TalkChinese"};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& slot = world.Ui("Slot", root);
            // Each slot waits at x = -800 and its slide ends at 0.
            slot.transform().SetLocalPosition({-800, 0, 0});
            talk->slot[static_cast<std::size_t>(i)] = engine::Handle<engine::GameObject>(&slot);
            engine::GameObject& line = world.Ui("Text", &slot);
            line.SetActive(false);
            talk->text.push_back(line.AddComponent<engine::Text>());
        }
    }
    float SlotX(int i) const {
        return talk->slot[static_cast<std::size_t>(i)]->transform().localPosition().x;
    }
    const std::string& Line(int i) const { return talk->text[static_cast<std::size_t>(i)]->text(); }

    widgets_test::WidgetWorld world;
    engine::GameObject* level = nullptr;
    engine::GameObject* game = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* mask = nullptr;
    TalkAni* talk = nullptr;
};

TEST_F(IntroDialogue, PlaysBothLinesThenWaitsForATapToEnterTheGame) {
    world.Boot();
    world.Step();
    // The mark is set on the first frame and not at the end, so a dialogue that is broken off
    // already counts as seen.
    EXPECT_EQ(world.store.GetInt("IsTalk", 0), 1);
    EXPECT_TRUE(mask->activeSelf());
    world.Run(1.1f);
    EXPECT_FLOAT_EQ(SlotX(0), 0);
    // About 2.75 seconds have now passed, which must hold both the first slide and the 1.675
    // seconds of typing.
    world.Run(1.65f);
    EXPECT_EQ(Line(0), TalkTable()[0].lines[0]);
    world.Run(1.05f);
    EXPECT_FLOAT_EQ(SlotX(1), 0);
    world.Run(2);
    EXPECT_EQ(Line(1), TalkTable()[0].lines[1]);
    world.Run(3);
    EXPECT_TRUE(root->activeSelf()) << "waits for a tap";
    world.Tap();
    EXPECT_FALSE(root->activeSelf());
    // The game is checked only after this wait because the scene change takes time once the
    // dialogue is hidden.
    world.Run(1.2f);
    EXPECT_TRUE(game->activeSelf());
    EXPECT_FALSE(level->activeSelf());
}

TEST_F(IntroDialogue, TapsHurryEachStepAndOnlyTheLastEndsIt) {
    world.Boot();
    world.Run(0.3f);
    world.Tap();  // the slide jumps to its end; line 1 starts typing
    EXPECT_FLOAT_EQ(SlotX(0), 0);
    EXPECT_TRUE(talk->text[0]->gameObject().activeSelf());
    // At 40 units a second this types about 12 of the 67, so the full line seen next can come only
    // from the tap.
    world.Run(0.3f);
    world.Tap();  // the whole line shows and the second element starts moving at once
    EXPECT_EQ(Line(0), TalkTable()[0].lines[0]);
    world.Step();
    EXPECT_GT(SlotX(1), -800);
    world.Tap();  // slide 2 ends, line 2 types
    world.Step();
    world.Tap();  // the whole of line 2
    EXPECT_EQ(Line(1), TalkTable()[0].lines[1]);
    EXPECT_TRUE(root->activeSelf());
    // The four taps before this one each cut a slide or a line short; the fifth finds nothing left
    // to hurry and closes the dialogue.
    world.Tap();
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(IntroDialogue, SeenOnceItOnlyChoosesItsFonts) {
    // With the mark already set, nothing slides and taps do nothing, but the fonts and the text
    // are still chosen, here from row 8, the Chinese one.
    world.store.SetInt("IsTalk", 1);
    world.store.SetString("Language", "Chinese");
    world.Boot();
    world.Run(2);
    world.Tap();
    world.Run(2);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FLOAT_EQ(SlotX(0), -800);
    EXPECT_EQ(talk->text[0]->font(), "TalkChinese");
    EXPECT_EQ(talk->text[1]->font(), "TalkChinese");
    EXPECT_EQ(talk->context[0], TalkTable()[8].lines[0]);
    EXPECT_FALSE(game->activeSelf());
}

}  // namespace
