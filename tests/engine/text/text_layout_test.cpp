// Layout: right-to-left order, shaping, wrapping, alignment, best fit, outline and the request cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/font_cache.h"
#include "text_test_support.h"

using namespace engine;
using text_test::GlyphAt;
using text_test::LineCount;
using text_test::Request;

namespace {

float Right(const GlyphQuad& g) {
    return g.x + g.w;
}

TEST(TextBidi, ArabicRunsRightToLeft) {
    const std::string arabic = "اكتمل المستوى";
    const TextImage& image = TextLayout::Render(Request(arabic));
    ASSERT_FALSE(image.glyphs.empty());
    const GlyphQuad& first = image.glyphs.front();  // reading order: the first letter typed
    const GlyphQuad& last = image.glyphs.back();
    EXPECT_EQ(first.sourceOffset, 0);
    EXPECT_GE(first.x, Right(last));
    // Reading order runs right to left through the whole line.
    for (std::size_t i = 1; i < image.glyphs.size(); ++i)
        EXPECT_LE(image.glyphs[i].x, image.glyphs[i - 1].x) << "glyph " << i;
}

TEST(TextBidi, NumbersAndLatinInsideArabicKeepLeftToRightOrder) {
    // "Level 12" in Arabic text: the digits still read 1 then 2, left to right, and the Latin word sits
    // left of the Arabic word it follows.
    const std::string text = "المستوى 12 Pyramid";
    const TextImage& image = TextLayout::Render(Request(text));
    const auto one = text.find('1'), two = text.find('2'), p = text.find('P');
    const GlyphQuad* g1 = GlyphAt(image, static_cast<int>(one));
    const GlyphQuad* g2 = GlyphAt(image, static_cast<int>(two));
    const GlyphQuad* gp = GlyphAt(image, static_cast<int>(p));
    const GlyphQuad* alef = GlyphAt(image, 0);
    ASSERT_TRUE(g1 && g2 && gp && alef);
    EXPECT_LT(g1->x, g2->x);
    EXPECT_LT(Right(*g2), alef->x);
    EXPECT_LT(gp->x, g1->x);  // right-to-left paragraph: the later Latin word is further left
}

TEST(TextBidi, LatinParagraphWithAnArabicWordKeepsTheLatinOrder) {
    const std::string text = "Win كبير now";
    const TextImage& image = TextLayout::Render(Request(text));
    const GlyphQuad* w = GlyphAt(image, 0);
    const GlyphQuad* arabicFirst = GlyphAt(image, 4);
    const GlyphQuad* n = GlyphAt(image, static_cast<int>(text.find('n', 4)));
    ASSERT_TRUE(w && arabicFirst && n);
    EXPECT_LT(w->x, arabicFirst->x);
    EXPECT_LT(arabicFirst->x, n->x);
    // Within the Arabic word the first letter is the rightmost.
    const GlyphQuad* arabicLast = GlyphAt(image, 4 + 2 * 3);
    ASSERT_TRUE(arabicLast);
    EXPECT_GT(arabicFirst->x, arabicLast->x);
}

TEST(TextShaping, DevanagariConjunctIsShapedAndKeptAsOneCluster) {
    // Shaped, क + virama + ष is the one conjunct glyph क्ष, narrower than even क and ष side by side.
    const float conjunct = TextLayout::Measure(Request("क्ष")).x;
    const float consonants = TextLayout::Measure(Request("क")).x + TextLayout::Measure(Request("ष")).x;
    EXPECT_LT(conjunct, consonants * 0.75f);
    EXPECT_EQ(TextLayout::Render(Request("क्ष")).glyphs.size(), 1u);
    // A vowel sign drawn before its consonant still belongs to it: one box for "कि".
    EXPECT_EQ(TextLayout::Render(Request("कि")).glyphs.size(), 1u);
}

// Columns without ink between the first and the last inked column.
int GapColumns(const Pixmap& pixels) {
    std::vector<bool> inked(static_cast<std::size_t>(pixels.width()), false);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.at(x, y).a > 0) inked[static_cast<std::size_t>(x)] = true;
    const auto first = std::find(inked.begin(), inked.end(), true);
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    return first < last ? static_cast<int>(std::count(first, last, false)) : 0;
}

TEST(TextShaping, ArabicLettersJoinIntoOneStroke) {
    // Every letter of "محمد" joins its neighbours: shaped, the word is one unbroken stroke; the same
    // letters in their isolated forms leave gaps between them.
    EXPECT_EQ(GapColumns(TextLayout::Render(Request("محمد")).texture->pixels()), 0);
    EXPECT_GT(GapColumns(TextLayout::Render(Request("م ح م د")).texture->pixels()), 0);
}

// Ink in the columns [from, to) of the texture.
long InkIn(const Pixmap& pixels, int from, int to) {
    long ink = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = std::max(0, from); x < std::min(to, pixels.width()); ++x)
            ink += pixels.at(x, y).a;
    return ink;
}

TEST(TextBidi, ArabicWordsAreDrawnRightToLeft) {
    // A short word then a long one: drawn right to left, the short word's ink fills the right end of the
    // image and the long word's the left.
    const std::string shortWord = "نجم", longWord = "المستويات";
    const Pixmap& alone = TextLayout::Render(Request(shortWord)).texture->pixels();
    const long shortInk = InkIn(alone, 0, alone.width());
    const int shortWidth = alone.width();
    const Pixmap& both = TextLayout::Render(Request(shortWord + " " + longWord)).texture->pixels();
    EXPECT_NEAR(InkIn(both, both.width() - shortWidth, both.width()), shortInk, shortInk * 0.1);
    EXPECT_GT(InkIn(both, 0, both.width() - shortWidth - 8), shortInk * 2);
}

TEST(TextWrap, NarrowBoxGivesSeveralLinesWithinTheBox) {
    TextRequest request = Request("Collect three stars to unlock the next level of the pyramid", 200, 0);
    request.align = TextAlign::UpperLeft;
    const TextImage& image = TextLayout::Render(request);
    EXPECT_GE(LineCount(image), 3);
    for (const auto& g : image.glyphs)
        EXPECT_LE(Right(g), 200.5f);
    EXPECT_GT(image.height, 2.5f * TextLayout::Measure(Request("Collect")).y);
    // Lines break between words: every line starts with the first letter of a word.
    const std::string& text = request.text;
    for (std::size_t i = 1; i < image.glyphs.size(); ++i) {
        if (image.glyphs[i].line == image.glyphs[i - 1].line) continue;
        EXPECT_EQ(text[static_cast<std::size_t>(image.glyphs[i].sourceOffset) - 1], ' ');
    }
}

TEST(TextWrap, NoBoxOrNoWrapKeepsOneLinePerNewline) {
    TextRequest request = Request("First line of text\nsecond\n\nfourth");
    EXPECT_EQ(LineCount(TextLayout::Render(request)), 4);
    request.boxWidth = 60;
    request.wrap = false;
    const TextImage& image = TextLayout::Render(request);
    EXPECT_EQ(LineCount(image), 4);
    EXPECT_GT(image.width, 60);
}

TEST(TextWrap, ChineseBreaksBetweenCharactersButNeverBeforeClosingPunctuation) {
    // The box holds exactly "關卡完成": the break before "！" is not allowed, so "成" moves down with it.
    const std::string text = "關卡完成！好";
    const float fourCharacters = TextLayout::Measure(Request("關卡完成")).x;
    const TextImage& image = TextLayout::Render(Request(text, fourCharacters + 1, 0));
    ASSERT_EQ(LineCount(image), 2);
    const GlyphQuad* cheng = GlyphAt(image, static_cast<int>(text.find("成")));
    const GlyphQuad* wan = GlyphAt(image, static_cast<int>(text.find("完")));
    ASSERT_TRUE(cheng && wan);
    EXPECT_EQ(wan->line, 0);
    EXPECT_EQ(cheng->line, 1);

    // Between Latin words and Han the line fills up to the box: Han needs no space to break.
    const std::string mixed = "Win 關卡完成";
    const TextImage& filled =
        TextLayout::Render(Request(mixed, TextLayout::Measure(Request("Win 關卡")).x + 1, 0));
    EXPECT_EQ(GlyphAt(filled, static_cast<int>(mixed.find("卡")))->line, 0);
    EXPECT_EQ(GlyphAt(filled, static_cast<int>(mixed.find("完")))->line, 1);
}

TEST(TextWrap, WordsWiderThanTheBoxBreakBetweenClustersOnly) {
    // Hindi and Arabic words in a box narrower than one word: cut, but never inside a cluster.
    for (const std::string text : {"स्तरपूराहुआक्षत्रिय", "المستوىبنجاحوحصلت"}) {
        const TextImage& image = TextLayout::Render(Request(text, 40, 0));
        EXPECT_GE(LineCount(image), 2) << text;
        for (const auto& g : image.glyphs)
            EXPECT_LE(g.w, 60) << text;
        for (const auto& g : image.glyphs) {
            // No box starts on a combining mark or on a consonant joined by a virama.
            const std::string rest = text.substr(static_cast<std::size_t>(g.sourceOffset));
            const std::string before = text.substr(0, static_cast<std::size_t>(g.sourceOffset));
            EXPECT_FALSE(before.ends_with("्")) << text << " at " << g.sourceOffset;
            EXPECT_FALSE(rest.starts_with("ा") || rest.starts_with("ू") || rest.starts_with("ि")) << text;
        }
    }
}

struct AlignCase {
    TextAlign align;
    float expectLeft, expectTop;  // fractions of the free space
};

TEST(TextAlignment, TextSitsInTheBoxAsAligned) {
    const AlignCase cases[] = {
        {TextAlign::UpperLeft, 0, 0},          {TextAlign::UpperCenter, 0.5f, 0},
        {TextAlign::UpperRight, 1, 0},         {TextAlign::MiddleLeft, 0, 0.5f},
        {TextAlign::MiddleCenter, 0.5f, 0.5f}, {TextAlign::MiddleRight, 1, 0.5f},
        {TextAlign::LowerLeft, 0, 1},          {TextAlign::LowerCenter, 0.5f, 1},
        {TextAlign::LowerRight, 1, 1},
    };
    for (const auto& c : cases) {
        TextRequest request = Request("Stars", 400, 200);
        request.align = c.align;
        const TextImage& image = TextLayout::Render(request);
        ASSERT_FALSE(image.glyphs.empty());
        const float left = image.glyphs.front().x;
        const float right = Right(image.glyphs.back());
        const float freeX = 400 - (right - left);
        EXPECT_NEAR(left, freeX * c.expectLeft, 2.0f) << static_cast<int>(c.align);
        const float freeY = 200 - image.height;
        EXPECT_NEAR(image.glyphs.front().y, freeY * c.expectTop, 2.0f) << static_cast<int>(c.align);
    }
}

TEST(TextBestFit, ShrinksUntilTheTextFitsTheBox) {
    TextRequest request = Request("Collect every card of the pyramid before the time runs out", 220, 90);
    request.size = 48;
    request.bestFit = true;
    const TextImage& fitted = TextLayout::Render(request);
    EXPECT_LT(fitted.usedSize, 48);
    EXPECT_GE(fitted.usedSize, request.minSize);
    EXPECT_LE(fitted.height, 90.5f);
    // One size larger would not have fitted.
    TextRequest larger = request;
    larger.bestFit = false;
    larger.size = fitted.usedSize + 1;
    const Vec2 largerSize = TextLayout::Measure(larger);
    EXPECT_TRUE(largerSize.y > 90 || largerSize.x > 220);

    request.bestFit = false;
    EXPECT_GT(TextLayout::Render(request).height, 90);
    EXPECT_EQ(TextLayout::Render(request).usedSize, 48);
}

TEST(TextBestFit, StopsAtTheMinimumSize) {
    TextRequest request = Request(std::string(400, 'W'), 50, 20);
    request.bestFit = true;
    request.minSize = 12;
    EXPECT_EQ(TextLayout::Render(request).usedSize, 12);
}

TEST(TextOutline, DrawsTheOutlineColourBehindTheGlyphs) {
    TextRequest plain = Request("Outline");
    TextRequest outlined = plain;
    outlined.outline = true;
    outlined.outlineWidth = 3;
    outlined.outlineColor = Color::Hex(0x0000ff);
    const TextImage& a = TextLayout::Render(plain);
    const int plainWidth = a.texture->width();
    const int plainInk = text_test::InkPixels(a);
    const TextImage& b = TextLayout::Render(outlined);
    EXPECT_EQ(b.texture->width(), plainWidth + 6);
    EXPECT_GT(text_test::InkPixels(b), plainInk * 3 / 2);
    int blue = 0, white = 0;
    for (const auto& p : b.texture->pixels().pixels()) {
        if (p.a == 255 && p.b == 255 && p.r == 0) ++blue;
        if (p.a == 255 && p.r == 255 && p.b == 255) ++white;
    }
    EXPECT_GT(blue, 100);
    EXPECT_GT(white, 100);  // the glyphs stay on top
    EXPECT_TRUE(text_test::BoxesCoverInkOnce(b));
}

TEST(TextStyle, BoldAndSizeTagsChangeTheWidth) {
    const float plain = TextLayout::Measure(Request("Level complete")).x;
    EXPECT_GT(TextLayout::Measure(Request("<b>Level complete</b>")).x, plain);
    EXPECT_GT(TextLayout::Measure(Request("<size=64>Level complete</size>")).x, plain * 1.5f);
    EXPECT_GT(TextLayout::Measure(Request("<i>Level complete</i>")).y, 0);
    // The Title family is bold throughout.
    TextRequest title = Request("Level complete");
    title.font = "Title";
    EXPECT_GT(TextLayout::Measure(title).x, plain);
}

TEST(TextMeasure, MatchesTheRenderedSize) {
    for (const std::string text : {"Level complete!", "اكتمل المستوى", "स्तर पूरा हुआ", "a\nbc", ""}) {
        const Vec2 measured = TextLayout::Measure(Request(text));
        const TextImage& image = TextLayout::Render(Request(text));
        EXPECT_EQ(measured.x, image.width) << text;
        EXPECT_EQ(measured.y, image.height) << text;
    }
    EXPECT_EQ(TextLayout::Measure(Request("")).x, 0);
    EXPECT_GT(TextLayout::Measure(Request("")).y, 0);  // an empty text is one empty line tall
}

TEST(TextCache, SameRequestGivesTheSameTexture) {
    const TextRequest request = Request("Cached text", 300, 50);
    const TextImage& first = TextLayout::Render(request);
    const TexturePtr texture = first.texture;
    EXPECT_EQ(TextLayout::Render(request).texture, texture);
    EXPECT_EQ(&TextLayout::Render(request), &first);

    TextRequest other = request;
    other.size = 20;
    EXPECT_NE(TextLayout::Render(other).texture, texture);
    EXPECT_EQ(TextLayout::Render(request).texture, texture);

    // Re-pointing a family draws its texts again.
    FontLibrary::SetFamily("Default", FontLibrary::ForLanguage("Japanese"));
    EXPECT_NE(TextLayout::Render(request).texture->id(), texture->id());
    FontLibrary::ResetFamilies();

    TextLayout::ClearCache();
    EXPECT_NE(TextLayout::Render(request).texture->id(), texture->id());
}

TEST(TextCache, FontsAreOpenedOncePerFaceSizeAndStyle) {
    const TextRequest request = Request("Level complete! اكتمل 關卡 <b>bold</b>");
    TextLayout::Render(request);
    const int open = text::OpenFontCount();
    TextLayout::ClearCache();
    TextLayout::Render(request);
    TextLayout::Render(Request("Another line, same faces: مرحبا 完成 <b>again</b>"));
    EXPECT_EQ(text::OpenFontCount(), open);
}

TEST(TextCache, OneOpenedFaceServesEverySizeWithTheSamePixels) {
    // Another size of a face is the same opened font set to that size: new sizes open nothing more, and
    // each size looks exactly as it does drawn by fonts opened fresh at that size.
    const auto pixelsAt = [](int size) {
        TextRequest request = Request("Level 12 <b>bold</b> 關卡");
        request.size = size;
        request.outline = true;
        TextLayout::ClearCache();
        const TextImage& image = TextLayout::Render(request);
        const auto pixels = image.texture->pixels().pixels();
        return std::vector<Rgba8>(pixels.begin(), pixels.end());
    };
    const std::vector<int> sizes{18, 40, 11, 64, 18};
    std::vector<std::vector<Rgba8>> switched{pixelsAt(sizes[0])};
    const int open = text::OpenFontCount();
    for (std::size_t i = 1; i < sizes.size(); ++i)
        switched.push_back(pixelsAt(sizes[i]));
    EXPECT_EQ(text::OpenFontCount(), open);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        FontLibrary::Rescan();  // every font closed: this size is drawn by fonts opened at it
        EXPECT_TRUE(pixelsAt(sizes[i]) == switched[i]) << "size " << sizes[i];
    }
    EXPECT_NE(switched[0], switched[1]);
}

TEST(TextCache, TextForPaintedArtIsDrawnOnceAndNotKept) {
    // Painted art needs a text's image only while it paints: the cache does not fill with them.
    const TextRequest title = Request("Corvane");
    const TextRequest other = Request("Solitaire");
    const TexturePtr first = TextLayout::RenderOnce(title).texture;
    ASSERT_TRUE(first);
    EXPECT_EQ(TextLayout::RenderOnce(title).texture, first);  // measured, then drawn: drawn once
    EXPECT_NE(TextLayout::RenderOnce(other).texture, first);
    const TexturePtr again = TextLayout::RenderOnce(title).texture;
    EXPECT_NE(again, first);  // it was not kept
    const auto a = first->pixels().pixels(), b = again->pixels().pixels();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));

    // A text the screen shows is kept as before, and art painted with it then uses the kept image.
    EXPECT_EQ(TextLayout::Render(title).texture, again);
    EXPECT_EQ(TextLayout::RenderOnce(other).texture, TextLayout::RenderOnce(other).texture);
    EXPECT_EQ(TextLayout::RenderOnce(title).texture, again);
    EXPECT_EQ(TextLayout::Render(title).texture, again);
}

TEST(TextCache, OldEntriesGiveWayButRecentOnesStay) {
    const TextRequest kept = Request("Kept");
    const TexturePtr texture = TextLayout::Render(kept).texture;
    for (int i = 0; i < 1000; ++i) {
        TextLayout::Render(Request("Entry " + std::to_string(i)));
        if (i % 50 == 0) {
            EXPECT_EQ(TextLayout::Render(kept).texture, texture);
        }
    }
    // After hundreds of newer texts the old one is drawn again, and that is still correct.
    for (int i = 0; i < 400; ++i)
        TextLayout::Render(Request("More " + std::to_string(i)));
    const TextImage& again = TextLayout::Render(kept);
    EXPECT_NE(again.texture, texture);
    EXPECT_EQ(again.texture->width(), texture->width());
}

TEST(TextErrors, BadRequestsAreLoggedAndNeverCrash) {
    log::Capture capture;
    TextRequest zero = Request("Size zero");
    zero.size = 0;
    EXPECT_GT(TextLayout::Render(zero).width, 0);
    EXPECT_TRUE(capture.Contains("text size 0"));

    TextRequest weird = Request("Box", -5, std::numeric_limits<float>::quiet_NaN());
    weird.lineSpacing = std::numeric_limits<float>::infinity();
    weird.outline = true;
    weird.outlineWidth = 1000;
    weird.align = static_cast<TextAlign>(42);
    EXPECT_GT(text_test::InkPixels(TextLayout::Render(weird)), 0);

    TextRequest unknownFamily = Request("Family");
    unknownFamily.font = "NoSuchFamily";
    EXPECT_GT(text_test::InkPixels(TextLayout::Render(unknownFamily)), 0);
    EXPECT_TRUE(capture.Contains("NoSuchFamily"));

    const TextImage& invalidUtf8 = TextLayout::Render(Request("bad \xff\xfe utf8 \xe2\x82"));
    EXPECT_GT(invalidUtf8.glyphs.size(), 5u);
    EXPECT_TRUE(capture.Contains("invalid UTF-8"));
}

TEST(TextErrors, AnImageTooLargeIsCutAndItsBoxesStayInside) {
    log::Capture capture;
    TextRequest huge = Request("關卡完成關卡完成關卡完成");
    huge.size = 512;
    const TextImage& image = TextLayout::Render(huge);
    EXPECT_LE(image.texture->width(), 4096);
    EXPECT_TRUE(capture.Contains("is cut to"));
    EXPECT_FALSE(image.glyphs.empty());
    EXPECT_LT(image.glyphs.size(), 12u);
    for (const auto& g : image.glyphs) {
        EXPECT_GE(g.u0, 0.0f);
        EXPECT_LE(g.u1, 1.0f + 1e-5f);
        EXPECT_LE(g.v1, 1.0f + 1e-5f);
    }
}

TEST(TextErrors, ACodePointNoFontHasIsReported) {
    log::Capture capture;
    const TextImage& image = TextLayout::Render(Request("Star \U0010FFFD"));
    EXPECT_TRUE(image.missingGlyphs);
    EXPECT_TRUE(capture.Contains("U+10FFFD"));
    EXPECT_FALSE(TextLayout::Render(Request("Star")).missingGlyphs);
}

TEST(TextErrors, RandomBytesNeverCrash) {
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const char* pieces[] = {
        "<", ">",  "<b>", "</b>", "<color=#ff0000>", "</color>", "<size=", "=",  "#",  "\n",    " ", "ا", "क्",
        "्",  "關", "é",   "\xff", "\xe0\xa4",        "<i>",      "a",      "\t", "\r", "\u200f"};
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int length = static_cast<int>(next() % 40);
        for (int i = 0; i < length; ++i)
            text += pieces[next() % std::size(pieces)];
        TextRequest request =
            Request(text, static_cast<float>(next() % 200), static_cast<float>(next() % 100));
        request.bestFit = next() % 2 == 0;
        request.outline = next() % 3 == 0;
        const TextImage& image = TextLayout::Render(request);
        ASSERT_TRUE(image.texture) << round;
        for (const auto& g : image.glyphs) {
            ASSERT_GE(g.u0, -1e-4f);
            ASSERT_LE(g.u1, 1 + 1e-4f);
            ASSERT_GE(g.sourceOffset, 0);
            ASSERT_LT(g.sourceOffset, static_cast<int>(text.size()));
        }
    }
}

}  // namespace
