// Font families and their fallback chains: which face draws which script, re-pointing a family, missing
// files, and the settings override folder.
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "text_test_support.h"

using namespace engine;
using text_test::Request;

namespace {

// The settings, the font families and the scanned font files are reached through static calls and
// outlive a test, so the fixture puts them back after each one.
class FontLibraryTest : public ::testing::Test {
  protected:
    // The order matters: fonts.dir is cleared before the rescan, so the rescan no longer looks in
    // a test's own folder. The cache goes last, so no image drawn with a test's fonts is handed to
    // the next test.
    void TearDown() override {
        Settings::Clear();
        FontLibrary::ResetFamilies();
        FontLibrary::Rescan();
        TextLayout::ClearCache();
    }
};

// A code point and the face expected to draw it, written as file name, "#" and the index of the
// face inside the file. A .ttc collection holds several faces, so there the index tells the
// language variants apart.
struct FaceCase {
    char32_t cp;
    const char* face;
};

TEST_F(FontLibraryTest, EachScriptFindsItsNotoFace) {
    const FaceCase cases[] = {
        {U'A', "NotoSans-Regular.ttf#0"},       {U'Ω', "NotoSans-Regular.ttf#0"},
        {U'Ж', "NotoSans-Regular.ttf#0"},       {U'ş', "NotoSans-Regular.ttf#0"},
        {U'ب', "NotoSansArabic-Regular.ttf#0"}, {U'क', "NotoSansDevanagari-Regular.ttf#0"},
        {U'關', "NotoSansCJK-Regular.ttc#3"},  // Han in its Traditional Chinese forms
        {U'レ', "NotoSansCJK-Regular.ttc#0"},   {U'레', "NotoSansCJK-Regular.ttc#1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontLibrary::FaceFor("Default", c.cp), c.face) << static_cast<unsigned>(c.cp);
    // U+10FFFD is a private-use code point that no face in the chain has; the answer is then an
    // empty string, not the name of some last resort.
    EXPECT_EQ(FontLibrary::FaceFor("Default", 0x10FFFD), "");
    EXPECT_FALSE(FontLibrary::IsProvided("Default", 0x10FFFD));
}

// Han characters share code points across languages, so the choice of CJK face decides their
// shape: 星 moves from #0 for Japanese to #1 for Korean and back to #3 after the reset.
TEST_F(FontLibraryTest, AFamilyRePointedToALanguageDrawsHanInThatLanguage) {
    FontLibrary::SetFamily("Default", FontLibrary::ForLanguage("Japanese"));
    EXPECT_EQ(FontLibrary::FaceFor("Default", U'星'), "NotoSansCJK-Regular.ttc#0");
    EXPECT_EQ(FontLibrary::FaceFor("Default", U'A'), "NotoSans-Regular.ttf#0");
    FontLibrary::SetFamily("Default", FontLibrary::ForLanguage("Korean"));
    EXPECT_EQ(FontLibrary::FaceFor("Default", U'星'), "NotoSansCJK-Regular.ttc#1");
    FontLibrary::ResetFamilies();
    EXPECT_EQ(FontLibrary::FaceFor("Default", U'星'), "NotoSansCJK-Regular.ttc#3");
    // An assertion, because the next line dereferences the result.
    ASSERT_TRUE(FontLibrary::Family("Title"));
    EXPECT_TRUE(FontLibrary::Family("Title")->bold);
    // A reset leaves no family called "Language"; it exists once somebody sets it, as the
    // per-language tests do.
    EXPECT_FALSE(FontLibrary::Family("Language"));
}

// Neither file of the family exists, yet the text, which mixes Latin and Arabic, must still be
// drawn from the fonts behind it.
TEST_F(FontLibraryTest, AMissingFontIsLoggedOnceAndTheChainCarriesOn) {
    log::Capture capture;
    FontLibrary::SetFamily("Broken", {{{"NoSuchFont-Regular.ttf", 0}, {"/nowhere/Either.ttf", 0}}, false});
    TextRequest request = Request("Level complete! اكتمل");
    request.font = "Broken";
    const TextImage& image = TextLayout::Render(request);
    EXPECT_FALSE(image.missingGlyphs);
    EXPECT_GT(text_test::InkPixels(image), 100);
    // A new size is a new request, so the cached image cannot answer it and the chain is walked
    // again. The missing file must not be logged a second time.
    request.size = 20;
    TextLayout::Render(request);
    // Counts log lines that name the file; the comparison adds 1 for a match and 0 otherwise.
    int mentions = 0;
    for (const auto& line : capture.Lines())
        mentions += line.find("NoSuchFont-Regular.ttf") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_EQ(FontLibrary::FaceFor("Broken", U'A'), "NotoSans-Regular.ttf#0");
}

TEST_F(FontLibraryTest, TheSettingsFolderIsSearchedFirst) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("corvane_fonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "nested");
    // A real font is copied under a name of its own, so finding GameFace-Regular.ttf proves that
    // the settings folder was searched, sub-folders included.
    const auto dejavu = FontLibrary::FindFile("DejaVuSans.ttf");
    ASSERT_TRUE(dejavu);
    std::filesystem::copy_file(*dejavu, folder / "nested" / "GameFace-Regular.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // A broken file of the same name as a system font: found first, fails to open, logged, skipped.
    std::ofstream(folder / "NotoSans-Regular.ttf") << "not a font";

    Settings::Set("fonts.dir", folder.string());
    // The new setting is followed by a rescan before the folders are queried, and the files must
    // already be in place by then.
    FontLibrary::Rescan();
    EXPECT_EQ(FontLibrary::SearchFolders().front(), folder);
    EXPECT_EQ(FontLibrary::FindFile("GameFace-Regular.ttf"), folder / "nested" / "GameFace-Regular.ttf");

    FontLibrary::SetFamily("Game", {{{"GameFace-Regular.ttf", 0}}, false});
    EXPECT_EQ(FontLibrary::FaceFor("Game", U'A'), "GameFace-Regular.ttf#0");
    log::Capture capture;
    TextRequest request = Request("Level complete");
    EXPECT_GT(text_test::InkPixels(TextLayout::Render(request)),
              100);  // Default carries on past the bad file
    EXPECT_TRUE(capture.Contains("could not be opened"));
    std::filesystem::remove_all(folder);
}

TEST_F(FontLibraryTest, BoldUsesTheBoldFileAndSyntheticBoldWithout) {
    // Noto Sans has a bold file; Noto Sans Symbols 2 has none and is emboldened by SDL_ttf.
    const float regular = TextLayout::Measure(Request("Level")).x;
    const float bold = TextLayout::Measure(Request("<b>Level</b>")).x;
    EXPECT_GT(bold, regular);
    // The chain names just the regular file, so the extra width must come from synthetic bold. If
    // the tag had no effect, both widths would be equal and the strict comparison would fail.
    FontLibrary::SetFamily("Symbols", {{{"NotoSansSymbols2-Regular.ttf", 0}}, false});
    TextRequest symbols = Request("\u2665\u2665\u2665");
    symbols.font = "Symbols";
    const float plainStars = TextLayout::Measure(symbols).x;
    symbols.text = "<b>\u2665\u2665\u2665</b>";
    EXPECT_GT(TextLayout::Measure(symbols).x, plainStars);
}

}  // namespace

// Both copies have the same file name, so the FaceFor result alone cannot tell which one was used.
// The ink shows that a working font drew the text, and the log line shows that the broken copy was
// met on the way.
TEST_F(FontLibraryTest, ABrokenCopyInTheSettingsFolderDoesNotHideTheSystemsGoodOne) {
    const std::pair<const char*, std::string> broken[] = {{"an empty file", ""},
                                                          {"garbage", "not a font at all"}};
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        const auto folder =
            std::filesystem::temp_directory_path() / ("corvane_badfonts_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the rescan reads the folder.
        std::ofstream(folder / "NotoSans-Regular.ttf") << bytes;
        Settings::Set("fonts.dir", folder.string());
        FontLibrary::Rescan();
        log::Capture capture;
        EXPECT_EQ(FontLibrary::FaceFor("Default", U'A'), "NotoSans-Regular.ttf#0");
        EXPECT_GT(text_test::InkPixels(TextLayout::Render(Request("Level complete"))), 100);
        EXPECT_TRUE(capture.Contains("is skipped"));
        std::filesystem::remove_all(folder);
        // TearDown runs once, after both rounds, so each round undoes its own changes. Dropping
        // the cached images makes the second round draw the same text anew.
        Settings::Clear();
        FontLibrary::Rescan();
        TextLayout::ClearCache();
    }
}
