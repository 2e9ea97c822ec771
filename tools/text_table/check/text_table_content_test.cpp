// The shipped text table, read back through the game's own lookup: every text in each of
// the 20 languages is present, plain, written in its language's script, not left in English (except the
// words that language shares with English), and drawn by the scene fonts without a missing glyph; Arabic
// is stored in logical order and its letters join, and Hindi's signs all have their consonants and its
// conjuncts are shaped.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"

namespace {

using engine::text::DecodeUtf8;
using engine::text::Script;

constexpr int kTextCount = MultiLanguage::kRowCount - 1;

struct Column {
    std::string_view code;
    std::string_view name;
    std::vector<Script> scripts;  // the letters it is written in, besides digits and punctuation
};

void PrintTo(const Column& column, std::ostream* out) {
    *out << column.name;
}

const std::vector<Column>& Columns() {
    static const std::vector<Column> columns{
        {"en", "English", {Script::Latin}},    {"es", "Spanish", {Script::Latin}},
        {"pt", "Portuguese", {Script::Latin}}, {"ar", "Arabic", {Script::Arabic}},
        {"fr", "French", {Script::Latin}},     {"ja", "Japanese", {Script::Kana, Script::Han}},
        {"de", "German", {Script::Latin}},     {"ko", "Korean", {Script::Hangul}},
        {"zh", "Chinese", {Script::Han}},      {"hi", "Indian", {Script::Devanagari}},
        {"ru", "Russian", {Script::Cyrillic}}, {"it", "Italian", {Script::Latin}},
        {"id", "Indonesian", {Script::Latin}}, {"tr", "Turkish", {Script::Latin}},
        {"nl", "Dutch", {Script::Latin}},      {"sv", "Swedish", {Script::Latin}},
        {"ro", "Romanian", {Script::Latin}},   {"pl", "Polish", {Script::Latin}},
        {"el", "Greek", {Script::Greek}},      {"hu", "Hungarian", {Script::Latin}},
    };
    return columns;
}

// Texts that are the same word in that language as in English, by text id: 14 "Home", 15 "Farm",
// 24 and 170 "Joker", 66 "booster", 81 "Jackpot", 91 "Score", 96 "Total", 105 "Menu", 114 "Ketchup",
// 127 "Steak", 129 "Hot Dog", 130 "Pasta", 131 "Barbecue", 133 "Hamburger", 134 "Pizza", 182 "Cost".
// Every other text differs from its English one.
const std::map<std::string_view, std::set<int>>& SameAsEnglish() {
    static const std::map<std::string_view, std::set<int>> same{
        {"es", {81, 96, 130, 134}},
        {"pt", {81, 96, 105, 114, 134}},
        {"fr", {24, 66, 81, 91, 96, 105, 114, 127, 131, 133, 134, 170}},
        {"de", {24, 81, 114, 127, 131, 133, 134, 170}},
        {"it", {14, 81, 105, 114, 130, 133, 134}},
        {"id", {24, 66, 81, 96, 105, 129, 130, 133, 134, 170}},
        {"tr", {24, 81, 133, 134, 170}},
        {"nl", {24, 66, 81, 91, 105, 114, 130, 131, 133, 134, 170}},
        {"sv", {24, 114, 130, 134, 170}},
        {"ro", {24, 66, 81, 96, 114, 133, 134, 170, 182}},
        {"pl", {24, 81, 105, 133, 134, 170}},
        {"hu", {15, 24, 81, 114, 127, 133, 134, 170}},
    };
    return same;
}

// Frequent characters that only Simplified Chinese writes so (their Traditional forms differ): the
// Chinese column is Traditional.
constexpr std::u32string_view kSimplifiedOnly =
    U"这个们时来说对会开关级获币头发点钱买卖动礼张视频欢宝奖励满连续领给还没让过进间题机电车书东门问长"
    U"见风马鸟鱼龙鸡热肠酱汉萨节务员费无数经层刚种树与双场饰装广";

class TableReader : public ::testing::Test {
  protected:
    void SetUp() override { engine::PlayerPrefs::Install(&store_); }
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }

    // The column of a language as the game reads it: its name stored, then looked up by id.
    std::vector<std::string> ColumnOf(std::string_view name) {
        engine::PlayerPrefs::SetString(LanguageNames::kPreferenceKey, name);
        std::vector<std::string> texts;
        for (int id = 0; id <= kTextCount; ++id)
            texts.push_back(MultiLanguage::GetLanguageStringById(id));
        return texts;
    }

    // The font MultiLanguage.SetFont gives a text of the stored language.
    std::string FontOfStoredLanguage() {
        engine::Scene scene;
        engine::Text* text = scene.CreateObject("Probe")->AddComponent<engine::Text>();
        MultiLanguage::SetFont(*text);
        return text->font();
    }

  private:
    engine::MemoryStore store_;
};

class ColumnContent : public TableReader, public ::testing::WithParamInterface<Column> {};
// The translations: every column but the English original.
class TranslatedColumn : public ColumnContent {};

std::vector<Column> Translations() {
    std::vector<Column> columns;
    for (const Column& c : Columns())
        if (std::string_view(c.code) != "en") columns.push_back(c);
    return columns;
}

TEST_P(ColumnContent, EveryTextIsPresentAndPlain) {
    const Column& column = GetParam();
    const std::vector<std::string> texts = ColumnOf(column.name);
    EXPECT_EQ(texts[0], column.code);
    for (int id = 1; id <= kTextCount; ++id) {
        const std::string& text = texts[static_cast<std::size_t>(id)];
        SCOPED_TRACE(::testing::Message() << column.code << " text " << id << ": \"" << text << "\"");
        ASSERT_FALSE(text.empty());
        int invalid = 0;
        const auto chars = DecodeUtf8(text, &invalid);
        EXPECT_EQ(invalid, 0) << "not UTF-8";
        EXPECT_FALSE(engine::text::IsBreakingSpace(chars.front().cp) ||
                     engine::text::IsBreakingSpace(chars.back().cp))
            << "blank at an end";
        // Callers join texts with blanks and numbers: no placeholders, markup or line breaks.
        for (const auto& c : chars) {
            EXPECT_FALSE(c.cp < 0x20 || c.cp == 0x7F || c.cp == 0x2028 || c.cp == 0x2029)
                << "control character";
            EXPECT_EQ(std::u32string_view(U"<>{}%\\").find(c.cp), std::u32string_view::npos)
                << "placeholder or markup character";
        }
    }
}

TEST_P(TranslatedColumn, TextsAreTranslatedExceptWordsSharedWithEnglish) {
    const Column& column = GetParam();
    const std::vector<std::string> english = ColumnOf("English");
    const std::vector<std::string> texts = ColumnOf(column.name);
    const auto shared = SameAsEnglish().find(column.code);
    for (int id = 1; id <= kTextCount; ++id) {
        const bool listed = shared != SameAsEnglish().end() && shared->second.contains(id);
        if (listed) continue;
        EXPECT_NE(texts[static_cast<std::size_t>(id)], english[static_cast<std::size_t>(id)])
            << column.code << " text " << id << " is left in English";
    }
}

TEST_P(ColumnContent, LettersAreInTheLanguagesScript) {
    const Column& column = GetParam();
    const std::vector<std::string> texts = ColumnOf(column.name);
    for (int id = 1; id <= kTextCount; ++id) {
        std::string text = texts[static_cast<std::size_t>(id)];
        // "x2" names the button that doubles a reward, in every language.
        for (std::size_t at; (at = text.find("x2")) != std::string::npos;)
            text.erase(at, 2);
        for (const auto& c : DecodeUtf8(text)) {
            const Script script = engine::text::ScriptOf(c.cp);
            if (script == Script::Common || script == Script::Inherited) continue;
            EXPECT_NE(std::find(column.scripts.begin(), column.scripts.end(), script), column.scripts.end())
                << column.code << " text " << id << " \"" << texts[static_cast<std::size_t>(id)] << "\": U+"
                << std::hex << static_cast<unsigned>(c.cp) << " is not in the language's script";
            if (column.code == "zh") {
                EXPECT_EQ(kSimplifiedOnly.find(c.cp), std::u32string_view::npos)
                    << "zh text " << id << " \"" << texts[static_cast<std::size_t>(id)]
                    << "\" has a Simplified character; the column is Traditional";
            }
        }
    }
}

TEST_P(ColumnContent, EveryTextIsDrawnWithoutAMissingGlyph) {
    const Column& column = GetParam();
    const std::vector<std::string> texts = ColumnOf(column.name);
    const std::string font = FontOfStoredLanguage();
    for (int id = 1; id <= kTextCount; ++id) {
        const std::string& text = texts[static_cast<std::size_t>(id)];
        SCOPED_TRACE(::testing::Message() << column.code << " text " << id << ": \"" << text << "\"");
        // Both scene fonts, whichever the font rule gives: a Language component always uses the default.
        for (const auto& c : DecodeUtf8(text)) {
            if (engine::text::IsBreakingSpace(c.cp)) continue;
            for (std::string_view family : {SceneFonts::kDefaultFamily, SceneFonts::kChineseFamily})
                EXPECT_TRUE(engine::FontLibrary::IsProvided(family, c.cp))
                    << family << " has no glyph for U+" << std::hex << static_cast<unsigned>(c.cp);
        }
        engine::TextRequest request;
        request.text = text;
        request.font = font;
        request.richText = false;
        const engine::TextImage& image = engine::TextLayout::Render(request);
        EXPECT_FALSE(image.missingGlyphs);
        EXPECT_FALSE(image.glyphs.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(TextTable, ColumnContent, ::testing::ValuesIn(Columns()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TextTable, TranslatedColumn, ::testing::ValuesIn(Translations()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Shaped scripts -------------------------------------------------------------------------------

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

engine::TextRequest Plain(std::string text) {
    engine::TextRequest request;
    request.text = std::move(text);
    request.font = std::string(SceneFonts::kChineseFamily);  // the font rule's font for both scripts
    request.richText = false;
    request.size = 40;
    return request;
}

float Width(const std::string& text) {
    return engine::TextLayout::Measure(Plain(text)).x;
}

bool SameInk(const engine::TextImage& a, const engine::TextImage& b) {
    const engine::Pixmap& p = a.texture->pixels();
    const engine::Pixmap& q = b.texture->pixels();
    if (p.width() != q.width() || p.height() != q.height()) return false;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.at(x, y).a != q.at(x, y).a) return false;
    return true;
}

bool IsArabicLetter(char32_t cp) {
    return (cp >= 0x0621 && cp <= 0x064A) || (cp >= 0x0671 && cp <= 0x06D3);
}
// Letters that join the letter before them but never the one after.
bool JoinsOnlyBackwards(char32_t cp) {
    return std::u32string_view(U"\u0622\u0623\u0624\u0625\u0627\u0629\u062F\u0630\u0631\u0632\u0648\u0671")
               .find(cp) != std::u32string_view::npos;
}
bool IsArabicPresentationForm(char32_t cp) {
    return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}
// Whether some letter of the word joins the next (harakat between them are transparent).
bool HasJoiningPair(const std::string& word) {
    bool previousJoinsForward = false;
    for (const auto& c : DecodeUtf8(word)) {
        if (engine::text::ExtendsCluster(c.cp)) continue;
        const bool letter = IsArabicLetter(c.cp) && c.cp != 0x0621;  // hamza stands alone
        if (letter && previousJoinsForward) return true;
        previousJoinsForward = letter && !JoinsOnlyBackwards(c.cp);
    }
    return false;
}

// Every letter drawn on its own: a zero-width non-joiner between each two stops all joining.
std::string Isolated(const std::string& word) {
    std::string out;
    for (const auto& c : DecodeUtf8(word)) {
        if (!out.empty() && !engine::text::ExtendsCluster(c.cp)) engine::text::AppendUtf8(out, 0x200C);
        engine::text::AppendUtf8(out, c.cp);
    }
    return out;
}

TEST_F(TableReader, ArabicIsStoredInLogicalOrderAndItsLettersJoin) {
    const std::vector<std::string> texts = ColumnOf("Arabic");
    int articleFirst = 0, articleReversed = 0;
    for (int id = 1; id <= kTextCount; ++id) {
        const std::string& text = texts[static_cast<std::size_t>(id)];
        SCOPED_TRACE(::testing::Message() << "ar text " << id << ": \"" << text << "\"");
        for (const auto& c : DecodeUtf8(text))
            EXPECT_FALSE(IsArabicPresentationForm(c.cp))
                << "presentation form U+" << std::hex << static_cast<unsigned>(c.cp);
        for (const std::string& word : Words(text)) {
            articleFirst += word.starts_with("ال") ? 1 : 0;
            articleReversed += word.ends_with("لا") ? 1 : 0;
            if (!HasJoiningPair(word)) continue;
            EXPECT_FALSE(SameInk(engine::TextLayout::Render(Plain(word)),
                                 engine::TextLayout::Render(Plain(Isolated(word)))))
                << "\"" << word << "\" is drawn in isolated letters";
        }
        // Drawn right to left: the first letter stored is the rightmost.
        const engine::TextImage& image = engine::TextLayout::Render(Plain(text));
        const auto first = std::find_if(image.glyphs.begin(), image.glyphs.end(), [&](const auto& g) {
            return IsArabicLetter(DecodeUtf8(text.substr(static_cast<std::size_t>(g.sourceOffset)))[0].cp);
        });
        const auto last = std::find_if(image.glyphs.rbegin(), image.glyphs.rend(), [&](const auto& g) {
            return IsArabicLetter(DecodeUtf8(text.substr(static_cast<std::size_t>(g.sourceOffset)))[0].cp);
        });
        ASSERT_NE(first, image.glyphs.end());
        if (&*first != &*last) {
            EXPECT_GT(first->x, last->x);
        }
    }
    // Stored back to front, the article "al-" would end words instead of starting them.
    EXPECT_GT(articleFirst, 20);
    EXPECT_LT(articleReversed, articleFirst / 4);
}

bool IsDevanagariSign(char32_t cp) {
    return (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F && cp != 0x093D) ||
           (cp >= 0x0951 && cp <= 0x0957) || cp == 0x0962 || cp == 0x0963;
}
bool IsIndependentVowel(char32_t cp) {
    return (cp >= 0x0904 && cp <= 0x0914) || cp == 0x0960 || cp == 0x0961 || (cp >= 0x0972 && cp <= 0x0977);
}

// What a sign needs before it: a nukta, virama or vowel sign a consonant; a candrabindu, anusvara or
// visarga any syllable. A sign without its base is drawn on a dotted circle.
std::string BrokenSign(const std::string& word) {
    enum class Before { Nothing, Consonant, ConsonantNukta, Vowel, VowelSign, Virama, Other };
    Before before = Before::Nothing;
    for (const auto& c : DecodeUtf8(word)) {
        const char32_t cp = c.cp;
        const bool onConsonant = before == Before::Consonant || before == Before::ConsonantNukta;
        if (cp == 0x093C) {
            if (before != Before::Consonant) return "nukta without a consonant";
            before = Before::ConsonantNukta;
        } else if (cp == 0x094D) {
            if (!onConsonant) return "virama without a consonant";
            before = Before::Virama;
        } else if (cp >= 0x0900 && cp <= 0x0903) {
            if (!onConsonant && before != Before::Vowel && before != Before::VowelSign)
                return "candrabindu, anusvara or visarga without a syllable";
            before = Before::Other;
        } else if (IsDevanagariSign(cp)) {
            if (!onConsonant) return "vowel sign without a consonant";
            before = Before::VowelSign;
        } else if (engine::text::IsDevanagariConsonant(cp)) {
            before = Before::Consonant;
        } else if (IsIndependentVowel(cp)) {
            before = Before::Vowel;
        } else if (cp != 0x200C && cp != 0x200D) {
            before = Before::Other;
        }
    }
    return {};
}

// The word with a zero-width non-joiner put after each virama that joins two consonants, or before each
// nukta: the shaper then has to draw the virama or the nukta on its own.
std::string Unjoined(const std::string& word, char32_t sign) {
    const auto chars = DecodeUtf8(word);
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (sign == 0x093C && chars[i].cp == sign) engine::text::AppendUtf8(out, 0x200C);
        engine::text::AppendUtf8(out, chars[i].cp);
        if (sign == 0x094D && chars[i].cp == sign && i + 1 < chars.size() &&
            engine::text::IsDevanagariConsonant(chars[i + 1].cp))
            engine::text::AppendUtf8(out, 0x200C);
    }
    return out;
}

TEST_F(TableReader, HindiIsWellFormedAndItsConjunctsAreShaped) {
    const std::vector<std::string> texts = ColumnOf("Indian");
    int conjuncts = 0;
    for (int id = 1; id <= kTextCount; ++id) {
        const std::string& text = texts[static_cast<std::size_t>(id)];
        SCOPED_TRACE(::testing::Message() << "hi text " << id << ": \"" << text << "\"");
        for (const std::string& word : Words(text)) {
            EXPECT_EQ(BrokenSign(word), "") << "in \"" << word << "\"";
            // Shaped, consonants joined by a virama become one conjunct or a half form, and a nukta sits in
            // its consonant: both narrower than the virama or the nukta drawn on its own.
            for (const char32_t sign : {U'\u094D', U'\u093C'}) {
                const std::string unjoined = Unjoined(word, sign);
                if (unjoined == word) continue;
                conjuncts += sign == 0x094D ? 1 : 0;
                EXPECT_LT(Width(word), Width(unjoined)) << "\"" << word << "\" is not shaped";
            }
        }
    }
    EXPECT_GT(conjuncts, 50);
}

}  // namespace
