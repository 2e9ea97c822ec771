// Pictures of the language picker in the scripts that need shaping or their own fonts: every text of
// the panel drawn whole, with no missing glyph. The pictures are kept in the test's temporary folder
// (picker_<language>.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/ui/text.h"
#include "localisation/multi_language.h"
#include "tests/localisation/localisation_fixture.h"
#include "tests/localisation/picker_world.h"

namespace {

using localisation_test::LocalisationTest;
using localisation_test::PickerWorld;

class PickerPicture : public LocalisationTest, public ::testing::WithParamInterface<const char*> {
  protected:
    PickerWorld world;
};

TEST_P(PickerPicture, ShowsEveryTextWholeAndShaped) {
    const std::string language = GetParam();
    Store(language);
    world.RenderOffscreen();
    world.Boot();
    world.OpenPicker();
    world.Step();  // a frame drawn with the panel fully in

    const auto texts = world.Picker().GetComponentsInChildren<engine::Text>();
    ASSERT_EQ(texts.size(), 2u + 20u + 1u);  // title, done, each row's name, the marked row's tick
    for (const engine::Text* text : texts) {
        SCOPED_TRACE(text->gameObject().Path() + ": \"" + text->text() + "\"");
        EXPECT_FALSE(text->text().empty());
        EXPECT_FALSE(text->missingGlyphs());
        EXPECT_GT(text->usedFontSize(), 0);
    }
    EXPECT_EQ(world.Part("ButtonDone/Text").GetComponent<engine::Text>()->text(),
              MultiLanguage::GetLanguageStringById(83));

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "corvane_localisation";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ("picker_" + language + ".png");
    ASSERT_TRUE(world.backend.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::cout << "picture: " << file.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Scripts, PickerPicture, ::testing::Values("Arabic", "Indian", "Japanese", "Greek"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
