// Every language of the game draws a line with real glyphs from the font chain: no tofu boxes, and each
// visible character gets a box that the UI can turn into a quad.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/unicode.h"
#include "text_test_support.h"

using namespace engine;
using text_test::Request;

namespace {

// One test parameter: the language name is passed to FontLibrary::ForLanguage and also becomes
// part of the test's name.
struct Sample {
    const char* language;  // as the game stores it
    const char* line;
};

const Sample kSamples[] = {
    {"English", "Level complete! Three stars for you."},
    {"Spanish", "¡Nivel completado! Conseguiste tres estrellas."},
    {"Portuguese", "Nível concluído! Você ganhou três estrelas."},
    {"French", "Niveau terminé ! Vous gagnez trois étoiles."},
    {"German", "Level geschafft! Großartig, drei Sterne für dich."},
    {"Italian", "Livello completato! Sarà più difficile."},
    {"Indonesian", "Level selesai! Kamu mendapat tiga bintang."},
    {"Russian", "Уровень пройден! Ты получил три звезды."},
    {"Arabic", "اكتمل المستوى! حصلت على ثلاث نجوم."},
    {"Japanese", "レベルクリア！星を三つ獲得しました。"},
    {"Korean", "레벨 완료! 별 세 개를 얻었습니다."},
    {"Indian", "स्तर पूरा हुआ! आपको तीन सितारे मिले।"},
    {"Chinese", "關卡完成！你獲得了三顆星星。"},
    {"Turkish", "Bölüm tamamlandı! Üç yıldız kazandın, harika iş çıkardın."},
    {"Greek", "Το επίπεδο ολοκληρώθηκε! Κέρδισες τρία αστέρια."},
    {"Dutch", "Level voltooid! Je hebt drie sterren verdiend."},
    {"Swedish", "Nivån är klar! Du fick tre stjärnor."},
    {"Romanian", "Nivel terminat! Felicitări, ai câștigat trei stele."},
    {"Polish", "Poziom ukończony! Zdobyłeś trzy gwiazdki."},
    {"Hungarian", "Pálya teljesítve! Három csillagot szereztél, nagyszerű."},
};

// Counts code points, not bytes, and leaves out those that get no box of their own. स्तर has four
// code points, but its virama extends a cluster, so it counts as 3.
int VisibleCharacters(const std::string& s) {
    int n = 0;
    for (const auto& c : text::DecodeUtf8(s))
        if (!text::IsBreakingSpace(c.cp) && !text::ExtendsCluster(c.cp) && !text::IsInvisibleFormat(c.cp))
            ++n;
    return n;
}

class LanguageLine : public ::testing::TestWithParam<Sample> {};

// Combining marks are checked too, since a mark without a face would spoil its whole cluster; just
// the breaking spaces are skipped.
TEST_P(LanguageLine, EveryCodePointHasAFaceInTheChain) {
    for (const auto& c : text::DecodeUtf8(GetParam().line)) {
        if (text::IsBreakingSpace(c.cp)) continue;
        EXPECT_TRUE(FontLibrary::IsProvided("Default", c.cp))
            << GetParam().language << ": U+" << std::hex << static_cast<unsigned>(c.cp)
            << " would be a tofu box";
    }
}

TEST_P(LanguageLine, RendersGlyphsOffscreenWithABoxPerVisibleCharacter) {
    const TextImage& image = TextLayout::Render(Request(GetParam().line));
    ASSERT_TRUE(image.texture);
    EXPECT_FALSE(image.missingGlyphs);
    EXPECT_GT(text_test::InkPixels(image), 200) << GetParam().language;
    EXPECT_GT(image.width, 0);
    // The request sets no box width and the samples contain no newline, so nothing may wrap.
    EXPECT_EQ(text_test::LineCount(image), 1);
    // Latin, Cyrillic, Greek and CJK have one box per character; shaped scripts one per cluster.
    const int visible = VisibleCharacters(GetParam().line);
    const std::string language = GetParam().language;
    // In Devanagari a virama ties consonants into one cluster: स्तर has 3 visible characters but 2
    // boxes, स्त and र. Arabic stays with the exact count: even the lam and alef in ثلاث, which
    // fonts commonly draw as one ligature, must keep a box each.
    if (language == "Indian")
        EXPECT_LT(static_cast<int>(image.glyphs.size()), visible);
    else
        EXPECT_EQ(static_cast<int>(image.glyphs.size()), visible);
    EXPECT_TRUE(text_test::BoxesCoverInkOnce(image));
}

// The chain for a language must also cover the spaces, punctuation and Latin marks of its line,
// not just its own script.
TEST_P(LanguageLine, TheLanguagesOwnFamilyDrawsItToo) {
    // Each case sets the family again before it draws, so it does not depend on which language ran
    // before it.
    FontLibrary::SetFamily("Language", FontLibrary::ForLanguage(GetParam().language));
    TextRequest request = Request(GetParam().line);
    request.font = "Language";
    const TextImage& image = TextLayout::Render(request);
    EXPECT_FALSE(image.missingGlyphs);
    EXPECT_GT(text_test::InkPixels(image), 200);
}

// GoogleTest needs these names to be unique and made of ASCII letters and digits, so a new
// sample's language must be a single plain word.
INSTANTIATE_TEST_SUITE_P(Text, LanguageLine, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
