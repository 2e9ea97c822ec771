#pragma once
// The few Unicode properties text layout needs for the game's twenty languages: UTF-8 decoding that never
// fails, the script of a code point and which code points extend the cluster before them (ICU's
// properties). Where clusters and lines break is engine/text/breaks.h. Script tables cover the scripts
// the game writes in; anything else is "Other" and still drawn.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class Script : std::uint8_t {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Hebrew,
    Devanagari,
    Han,
    Hangul,
    Kana,
    Other
};

// ISO 15924 tag as HarfBuzz takes it ("Latn", "Arab", ...).
const char* ScriptTag(Script script);
// Han, Kana and Hangul: written without spaces between words, so lines may break between characters.
bool IsCjk(Script script);

struct DecodedChar {
    char32_t cp = 0;
    int offset = 0;  // byte offset in the source text
};
// Invalid or truncated sequences, surrogates and over-long forms become U+FFFD; `invalid` counts them.
std::vector<DecodedChar> DecodeUtf8(std::string_view text, int* invalid = nullptr);
void AppendUtf8(std::string& out, char32_t cp);

Script ScriptOf(char32_t cp);
// Combining and spacing marks, variation selectors, emoji modifiers and joiners (ICU's grapheme cluster
// property Extend, SpacingMark or ZWJ): they belong to the cluster of the character before.
bool ExtendsCluster(char32_t cp);
bool IsVirama(char32_t cp);
bool IsDevanagariConsonant(char32_t cp);
// Spaces that separate words (a break may follow them); no-break space is not one.
bool IsBreakingSpace(char32_t cp);
// Zero-width format characters that draw nothing (bidi marks, joiners, BOM).
bool IsInvisibleFormat(char32_t cp);

}  // namespace engine::text
