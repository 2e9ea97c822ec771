/*
 * Checks how text is revealed one visible character at a time, first in the helpers that cut a
 * string and then in the tween that drives them. Recognised tags take up no character of their
 * own, and a cut inside one gets the missing closing tags appended, so that each intermediate
 * string is well formed. A character here is a UTF-8 code point, not a byte. The tween tests
 * collect the strings handed to the setter and compare them with those same helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "tween_testing.h"

using namespace engine;
using tween_testing::Advance;

namespace {

struct TypingCase {
    const char* name;
    std::string text;
    bool richText;
    std::vector<std::string> prefixes;  // what shows after 0, 1, 2, ... characters
};

TEST(RichText, TagsAreNeverSplitOrShownHalfAndAreClosedAtTheCut) {
    // In "<b>ab</b>c" the tags count for nothing, so three characters are visible. After one, the
    // cut falls inside the bold part and "</b>" is added, giving "<b>a</b>".
    const TypingCase table[] = {
        {"plain", "abc", true, {"", "a", "ab", "abc"}},
        {"bold", "<b>ab</b>c", true, {"", "<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
        {"colour",
         "<color=#fff>hi</color> x",
         true,
         {"", "<color=#fff>h</color>", "<color=#fff>hi</color>", "<color=#fff>hi</color> ",
          "<color=#fff>hi</color> x"}},
        {"nested, closed innermost first",
         "<b><i>ab</i></b>",
         true,
         {"", "<b><i>a</i></b>", "<b><i>ab</i></b>"}},
        {"size and colour around a word",
         "A<size=40><color=red>!</color></size>",
         true,
         {"", "A", "A<size=40><color=red>!</color></size>"}},
        {"a lone < is text", "a<b", true, {"", "a", "a<", "a<b"}},
        {"an unknown tag is text", "<u>x", true, {"", "<", "<u", "<u>", "<u>x"}},
        {"an empty value is not a tag",
         "<color=>x",
         true,
         {"", "<", "<c", "<co", "<col", "<colo", "<color", "<color=", "<color=>", "<color=>x"}},
        {"rich text off shows tags as text", "<b>a", false, {"", "<", "<b", "<b>", "<b>a"}},
        {"two-byte letters are one character each", "h\xc3\xa9!", true, {"", "h", "h\xc3\xa9", "h\xc3\xa9!"}},
        {"CJK inside a tag",
         "<b>\xe6\x97\xa5\xe6\x9c\xac</b>",
         true,
         {"", "<b>\xe6\x97\xa5</b>", "<b>\xe6\x97\xa5\xe6\x9c\xac</b>"}},
        {"a four-byte emoji", "\xf0\x9f\x98\x80!", true, {"", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80!"}},
        {"an invalid byte counts as one", "a\xff", true, {"", "a", "a\xff"}},
    };
    for (const TypingCase& row : table) {
        SCOPED_TRACE(row.name);
        // The prefixes include the one for zero characters, so there is one more of them than
        // there are visible characters.
        const std::size_t visible = row.prefixes.size() - 1;
        EXPECT_EQ(VisibleLength(row.text, row.richText), visible);
        // Goes one past the end on purpose: asking for more characters than exist must return the
        // whole text.
        for (std::size_t n = 0; n <= visible + 1; ++n) {
            const std::string expected = row.prefixes[std::min(n, visible)];
            EXPECT_EQ(TypedPrefix(row.text, n, row.richText), expected) << n << " characters";
        }
    }
}

TEST(RichText, SplitGivesEachVisibleCodePointItsBytes) {
    const std::string text = "<b>\xc3\xa9</b>z";
    const auto characters = SplitForTyping(text);
    ASSERT_EQ(characters.size(), 2u);
    // begin and end are byte offsets into the original text, with end exclusive. The accented
    // letter takes bytes 3 and 4, after the opening tag, and z is at byte 9.
    EXPECT_EQ(text.substr(characters[0].begin, characters[0].end - characters[0].begin), "\xc3\xa9");
    EXPECT_EQ(characters[0].closingTags, "</b>");
    EXPECT_EQ(text.substr(characters[1].begin, 1), "z");
    EXPECT_EQ(characters[1].closingTags, "");
}

TEST(TextTween, TypesProgressivelyAndEndsWithTheWholeText) {
    TweenManager manager;
    const std::string line = "<color=#fff>Chef!</color> <b>Fries</b>";
    std::vector<std::string> shown;
    manager.ToText([&](const std::string& s) { shown.push_back(s); }, line, 1.1f).SetEase(Ease::Linear);
    // Eleven characters in 1.1 s is one every 0.1 s, so with frames of 0.05 s about half of them
    // reveal nothing new.
    Advance(manager, 1.1f, 0.05f);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "");
    EXPECT_EQ(shown.back(), line);
    // Every text shown is a clean prefix, each one character longer than the last (11 visible, 22 frames).
    const auto characters = SplitForTyping(line);
    ASSERT_EQ(characters.size(), 11u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], TypedPrefix(line, characters, i)) << i;
    // The empty start plus one call for each of the 11 characters.
    EXPECT_EQ(shown.size(), 12u);  // told only when the visible part changes
}

TEST(TextTween, ThroughTheCurrentManagerWithATarget) {
    TweenManager manager;
    std::string shown = "old";
    int key = 0;
    Tween::ToText([&](const std::string& s) { shown = s; }, "hello", 1.0f).SetTarget(TweenTarget::Key(&key));
    // A step of no time is enough to start the tween and write its empty first text.
    manager.Update(0.0f);
    EXPECT_EQ(shown, "");  // typed from empty, whatever showed before
    // Returns how many tweens were completed, here the one carrying this key.
    EXPECT_EQ(Tween::Complete(TweenTarget::Key(&key)), 1);
    EXPECT_EQ(shown, "hello");
}

}  // namespace
