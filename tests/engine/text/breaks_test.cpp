// Where clusters begin and lines may break, as the layout asks ICU: a table of cases per script, written
// with "|" where a line may start and "+" between the clusters of one word.
#include "engine/text/breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/unicode.h"

using namespace engine;

namespace {

std::vector<char32_t> CodePoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (const auto& c : text::DecodeUtf8(utf8))
        out.push_back(c.cp);
    return out;
}

// The text with "|" before every place a line may start.
std::string WithLineBreaks(const std::string& utf8) {
    const std::vector<char32_t> cps = CodePoints(utf8);
    const text::TextBreaks breaks = text::FindBreaks(cps);
    std::string out;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (breaks.lineBreakBefore[i]) out += '|';
        text::AppendUtf8(out, cps[i]);
    }
    return out;
}

// The text with "+" between clusters.
std::string WithClusters(const std::string& utf8) {
    const std::vector<char32_t> cps = CodePoints(utf8);
    const text::TextBreaks breaks = text::FindBreaks(cps);
    std::string out;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (i > 0 && breaks.clusterStart[i]) out += '+';
        text::AppendUtf8(out, cps[i]);
    }
    return out;
}

struct Case {
    const char* what;
    const char* text;
    const char* expected;
};

TEST(LineBreaks, EachScriptBreaksWhereItsReadersExpect) {
    const Case cases[] = {
        // Latin: after spaces, after a hyphen inside a word, never inside a number or before closing
        // punctuation; French puts a space before "!" and "?", which still never starts a line.
        {"English", "Three stars for you.", "Three |stars |for |you."},
        {"German hyphen", "Drei-Sterne-Level", "Drei-|Sterne-|Level"},
        {"French", "Bravo ! Encore ?", "Bravo ! |Encore ?"},
        {"Spanish", "¡Nivel completado!", "¡Nivel |completado!"},
        {"number", "Win 1,000 coins", "Win |1,000 |coins"},
        {"no-break space", "10\u00a0coins left", "10\u00a0coins |left"},
        {"zero-width space", "stars\u200bbonus", "stars\u200b|bonus"},
        {"Russian", "Ты получил три звезды.", "Ты |получил |три |звезды."},
        {"Greek", "Κέρδισες τρία αστέρια.", "Κέρδισες |τρία |αστέρια."},
        {"Arabic", "حصلت على ثلاث نجوم.", "حصلت |على |ثلاث |نجوم."},
        {"Hindi danda", "आपको तीन सितारे मिले।", "आपको |तीन |सितारे |मिले।"},
        // Chinese and Japanese break between characters, but closing punctuation, the prolonged sound
        // mark and small kana never start a line and an opening bracket never ends one.
        {"Chinese", "關卡完成！你獲得了。", "關|卡|完|成！|你|獲|得|了。"},
        {"Chinese brackets", "「你好」再見", "「你|好」|再|見"},
        {"Japanese", "レベルクリア！", "レ|ベ|ル|ク|リ|ア！"},
        {"Japanese small kana", "ショップへ", "ショッ|プ|へ"},
        {"Japanese prolonged", "コーヒー", "コー|ヒー"},
        {"Korean", "별 세 개를 얻었습니다.", "별 |세 |개|를 |얻|었|습|니|다."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithLineBreaks(c.text), c.expected) << c.what;
}

TEST(Clusters, MarksModifiersAndJoinersStayWithTheirBase) {
    const Case cases[] = {
        {"Latin, precomposed and combining", "e\u0301é", "e\u0301+é"},
        {"Vietnamese stacked marks", "e\u0302\u0301a", "e\u0302\u0301+a"},
        {"Arabic harakat", "بِسْم", "بِ+سْ+م"},
        {"Hindi vowel signs", "सितारे", "सि+ता+रे"},
        {"Hangul jamo", "\u1100\u1161\u11a8\u1102", "\u1100\u1161\u11a8+\u1102"},
        {"emoji with a skin tone", "👍🏽!", "👍🏽+!"},
        {"emoji joined by ZWJ", "👩\u200d👩\u200d👧x", "👩\u200d👩\u200d👧+x"},
        {"flags", "🇯🇵🇫🇷", "🇯🇵+🇫🇷"},
        {"variation selector", "\u2764\ufe0f!", "\u2764\ufe0f+!"},
        {"CR LF", "a\r\nb", "a+\r\n+b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithClusters(c.text), c.expected) << c.what;
}

TEST(Clusters, EmptyTextsAndStrayCodePointsAreSafe) {
    EXPECT_TRUE(text::FindBreaks({}).clusterStart.empty());
    const std::vector<char32_t> odd = {0xD800, U'a', 0x110000, 0x301};
    const text::TextBreaks breaks = text::FindBreaks(odd);
    ASSERT_EQ(breaks.clusterStart.size(), 4u);
    EXPECT_TRUE(breaks.clusterStart[0]);
    EXPECT_TRUE(breaks.clusterStart[1]);
    EXPECT_FALSE(breaks.clusterStart[3]) << "a mark after an invalid code point still joins it";
    EXPECT_FALSE(breaks.lineBreakBefore[0]);
}

TEST(Clusters, TheExtendingPropertyFollowsUnicode) {
    for (char32_t cp : {0x0301u, 0x064Eu, 0x093Eu, 0x094Du, 0x200Du, 0xFE0Fu, 0x1F3FDu, 0x302Au})
        EXPECT_TRUE(text::ExtendsCluster(cp)) << std::hex << static_cast<unsigned>(cp);
    for (char32_t cp : {0x61u, 0x20u, 0x0915u, 0x00E9u, 0x3042u, 0x1F44Du, 0x200Bu})
        EXPECT_FALSE(text::ExtendsCluster(cp)) << std::hex << static_cast<unsigned>(cp);
}

}  // namespace
