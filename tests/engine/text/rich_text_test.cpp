// Rich-text tags: what they do to the characters, what stays as text, and that colour reaches the pixels.
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text_test_support.h"

using namespace engine;
using text_test::Request;

namespace {

// Narrows each code point to one char, so it is meant for ASCII input such as the cases below.
std::string Plain(const std::vector<text::StyledChar>& chars) {
    std::string s;
    for (const auto& c : chars)
        s += static_cast<char>(c.cp);
    return s;
}

struct TagCase {
    const char* input;
    const char* shown;  // the characters left after the tags
};

// A tag is removed only when it is valid as a whole: colours with 6 or 8 hex digits pass and 4
// fail, and sizes 0 and 99999 are refused. In "<<b>>" the first "<" opens nothing, "<b>" is taken
// as a tag and the last ">" remains, giving "<>". Closing tags in the wrong order are still
// consumed, but one without an opening tag stays as text.
TEST(RichText, MalformedOrUnknownTagsStayAsText) {
    const TagCase cases[] = {
        {"<b>Bold</b>", "Bold"},
        {"<B>Bold</B>", "Bold"},
        {"<color=#ff0000>Red</color>", "Red"},
        {"<color=#FF000080>Red</color>", "Red"},
        {"<color=\"#00ff00\">Go</color>", "Go"},
        {"<color=red>Red</color>", "Red"},
        {"<size=40>Big</size>", "Big"},
        {"<colour=red>x", "<colour=red>x"},
        {"<color=#zzzzzz>x", "<color=#zzzzzz>x"},
        {"<color=#ff00>x", "<color=#ff00>x"},
        {"<color=>x", "<color=>x"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=0>x", "<size=0>x"},
        {"<size=99999>x", "<size=99999>x"},
        {"</b>x", "</b>x"},
        {"x</color>", "x</color>"},
        {"<b", "<b"},
        {"<>x", "<>x"},
        {"a < b > c", "a < b > c"},
        {"<<b>>", "<>"},
        {"<b>unclosed", "unclosed"},
        {"<i><b>x</i></b>", "x"},
        {"<b>\n</b>", "\n"},
        {"<", "<"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain(text::ParseRichText(c.input, true)), c.shown) << c.input;
    // With the second argument false nothing is parsed, so even valid tags come back as
    // characters.
    EXPECT_EQ(Plain(text::ParseRichText("<b>x</b>", false)), "<b>x</b>");
}

TEST(RichText, TagsStyleTheCharactersBetweenThem) {
    const auto chars = text::ParseRichText("a<color=#ff000080><b>b<size=50>c</size></b>d</color>e", true);
    ASSERT_EQ(Plain(chars), "abcde");
    EXPECT_EQ(chars[0].color, Color::White());
    // Eight hex digits carry alpha in the last two: 0x80 is 128, so alpha is 128/255, about 0.5.
    EXPECT_EQ(chars[1].color, Color::Hex(0xff0000, 128 / 255.0f));
    EXPECT_TRUE(chars[1].bold);
    // Size 0 marks a character outside any size tag.
    EXPECT_EQ(chars[1].size, 0);
    EXPECT_EQ(chars[2].size, 50);
    EXPECT_TRUE(chars[2].bold);
    EXPECT_FALSE(chars[3].bold);
    EXPECT_EQ(chars[3].color, chars[1].color);
    EXPECT_EQ(chars[4].color, Color::White());
    // Offsets point into the original text, so glyph boxes can be traced back to it.
    EXPECT_EQ(chars[1].source, 21);
    // Tags count towards offsets: "a" is at 0, the 17-character colour tag at 1 to 17 and "<b>" at
    // 18 to 20, so "b" is at 21. The same count up to "</color>" at 44 to 51 puts "e" at 52.
    EXPECT_EQ(chars[4].source, 52);
}

TEST(RichText, NestedColoursReturnToTheOuterOne) {
    const auto chars = text::ParseRichText("<color=#0000ff>a<color=#00ff00>b</color>c</color>", true);
    ASSERT_EQ(Plain(chars), "abc");
    EXPECT_EQ(chars[0].color, Color::Hex(0x0000ff));
    EXPECT_EQ(chars[1].color, Color::Hex(0x00ff00));
    // The closing tag ends just the inner colour, so "c" is blue again, not the default white.
    EXPECT_EQ(chars[2].color, Color::Hex(0x0000ff));
}

TEST(RichTextRender, ColourAppliesToTheRightGlyphs) {
    const std::string text = "Get <color=#ff0000>three</color> stars";
    const TextImage& image = TextLayout::Render(Request(text));
    // Spaces get no box: 3 + 5 + 5 letters.
    ASSERT_EQ(image.glyphs.size(), 13u);  // Get three stars
    const Pixmap& pixels = image.texture->pixels();
    for (const auto& g : image.glyphs) {
        // "Get " takes 4 bytes and the opening tag 15, so "three" covers offsets 19 to 23.
        const bool inTag = g.sourceOffset >= 19 && g.sourceOffset < 24;
        EXPECT_EQ(g.color, inTag ? Color::Hex(0xff0000) : Color::White()) << g.sourceOffset;
        // The texture is coloured too: the opaque pixels of a red glyph are red, of the others white.
        int red = 0, white = 0;
        // Glyph boxes are in layout coordinates; subtracting the texture's origin gives pixel
        // positions.
        for (int y = static_cast<int>(g.y - image.textureY); y < static_cast<int>(g.y + g.h - image.textureY);
             ++y) {
            for (int x = static_cast<int>(g.x - image.textureX);
                 x < static_cast<int>(g.x + g.w - image.textureX); ++x) {
                const Rgba8 p = pixels.at(x, y);
                // Soft edge pixels are skipped, because their premultiplied channels are darker
                // than the full colour and would match neither test.
                if (p.a < 250) continue;
                if (p.r > 250 && p.g < 5 && p.b < 5) ++red;
                if (p.r > 250 && p.g > 250 && p.b > 250) ++white;
            }
        }
        EXPECT_GT(inTag ? red : white, 0) << g.sourceOffset;
        EXPECT_EQ(inTag ? white : red, 0) << g.sourceOffset;
    }
}

// 0x80 is alpha 128. Premultiplied white has a red value no higher than its alpha, while
// unmultiplied white would show 255 over 128 and fail.
TEST(RichTextRender, TranslucentColourIsPremultiplied) {
    const TextImage& image = TextLayout::Render(Request("<color=#ffffff80>Half</color>"));
    int maxAlpha = 0;
    for (const auto& p : image.texture->pixels().pixels()) {
        maxAlpha = std::max<int>(maxAlpha, p.a);
        EXPECT_LE(p.r, p.a);
    }
    EXPECT_NEAR(maxAlpha, 128, 2);
}

TEST(RichTextRender, MalformedTagsAreDrawnAsText) {
    const TextImage& image = TextLayout::Render(Request("<colour=red>Hi"));
    // The unknown tag is 12 characters long, and "Hi" adds 2.
    EXPECT_EQ(image.glyphs.size(), 14u);
    TextRequest literal = Request("<b>Hi</b>");
    literal.richText = false;
    // With rich text off, the 3 + 2 + 4 characters of "<b>Hi</b>" each get a box.
    EXPECT_EQ(TextLayout::Render(literal).glyphs.size(), 9u);
    EXPECT_GT(TextLayout::Measure(literal).x, TextLayout::Measure(Request("<b>Hi</b>")).x);
}

}  // namespace
