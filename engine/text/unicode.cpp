/*
 * Converts between UTF-8 and code points and sorts code points into the classes that text layout
 * needs: script, cluster extension, breaking spaces and invisible format characters. Decoding
 * keeps the byte offset of each character, so results can be traced back to the source text. The
 * classification is done with fixed ranges, except that ICU decides which characters extend a
 * cluster, and the script lookup asks that question first. The functions keep no state between
 * calls.
 */
#include "engine/text/unicode.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <span>

namespace engine::text {
namespace {

// Both ends are inclusive.
struct Range {
    char32_t first, last;
};

// Needs ranges sorted and free of overlap. The search finds the first range starting after cp, so
// only the one before it can contain cp. For 0x200C it stops at 0x202A and steps back to
// 0x200B-0x200F, a match; 0x2010 reaches the same range but lies past its end.
bool InRanges(std::span<const Range> ranges, char32_t cp) {
    auto it = std::upper_bound(ranges.begin(), ranges.end(), cp,
                               [](char32_t c, const Range& r) { return c < r.first; });
    if (it == ranges.begin()) return false;
    --it;
    return cp <= it->last;
}

// Keep in ascending order, as InRanges searches it by halves.
constexpr Range kInvisibleFormats[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

}  // namespace

// Returns four-letter ISO 15924 codes. Inherited and Other share the code for Common, so a caller
// cannot tell the three apart from the tag.
const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Hebrew:
            return "Hebr";
        case Script::Devanagari:
            return "Deva";
        case Script::Han:
            return "Hani";
        case Script::Hangul:
            return "Hang";
        case Script::Kana:
            return "Kana";
        case Script::Common:
        case Script::Inherited:
        case Script::Other:
            break;
    }
    return "Zyyy";
}

bool IsCjk(Script script) {
    return script == Script::Han || script == Script::Hangul || script == Script::Kana;
}

// Each malformed sequence yields one U+FFFD at the offset of its first byte, and decoding carries
// on after it. A valid example: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
std::vector<DecodedChar> DecodeUtf8(std::string_view text, int* invalid) {
    std::vector<DecodedChar> out;
    // A character takes at least one byte, so the vector never has to grow.
    out.reserve(text.size());
    int bad = 0;
    // char may be signed; the cast keeps bytes from 0x80 up positive for the mask tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        const int offset = static_cast<int>(i);
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length. It rejects overlong forms: C0 80 would
        // decode to 0, below 0x80.
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back({lead, offset});
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, minimum = 0x10000;
        }
        // A length of 0 means the byte cannot start a sequence, such as a stray continuation byte.
        // The second test stops a sequence cut off by the end of the text from being read past it.
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const unsigned char next = byte(i + k);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Surrogates and values beyond 0x10FFFF are not characters, even when their bytes are well
        // formed.
        if (ok && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            ++bad;
            out.push_back({0xFFFD, offset});
            // Skip the lead byte and any continuation bytes that follow it.
            ++i;
            // At most four bytes go to one replacement. For E2 82 followed by 'A', the first two
            // are skipped and 'A' is decoded normally.
            while (i < text.size() && (byte(i) & 0xC0) == 0x80 && static_cast<int>(i) - offset < 4)
                ++i;
            continue;
        }
        out.push_back({cp, offset});
        i += length;
    }
    // Overwrites the caller's count rather than adding to it.
    if (invalid) *invalid = bad;
    return out;
}

// The inverse of DecodeUtf8 for one character. It does no checking, so cp must already be a valid
// code point. U+20AC falls in the three-byte case and is appended as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The first matching test wins, so narrow exceptions must stay ahead of the wider ranges around
// them. Combining marks return Inherited whatever block they are in, because that check comes
// first.
Script ScriptOf(char32_t cp) {
    if (ExtendsCluster(cp)) return Script::Inherited;
    if (cp < 0x80) {
        const bool letter = (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
        return letter ? Script::Latin : Script::Common;
    }
    // The two ordinal indicators count as letters among the Latin-1 signs; on the next line the
    // multiplication and division signs are the reverse case.
    if (cp < 0xC0) return (cp == 0xAA || cp == 0xBA) ? Script::Latin : Script::Common;
    if (cp <= 0x24F) return (cp == 0xD7 || cp == 0xF7) ? Script::Common : Script::Latin;
    if (cp <= 0x2AF) return Script::Latin;
    if (cp <= 0x2FF) return Script::Common;
    if (cp >= 0x370 && cp <= 0x3FF) return Script::Greek;
    if (cp >= 0x400 && cp <= 0x52F) return Script::Cyrillic;
    if (cp >= 0x590 && cp <= 0x5FF) return Script::Hebrew;
    if ((cp >= 0x600 && cp <= 0x6FF) || (cp >= 0x750 && cp <= 0x77F) || (cp >= 0x8A0 && cp <= 0x8FF))
        return Script::Arabic;
    if ((cp >= 0x900 && cp <= 0x97F) || (cp >= 0xA8E0 && cp <= 0xA8FF)) return Script::Devanagari;
    if (cp >= 0x1100 && cp <= 0x11FF) return Script::Hangul;
    if (cp >= 0x1E00 && cp <= 0x1EFF) return Script::Latin;
    if (cp >= 0x1F00 && cp <= 0x1FFF) return Script::Greek;
    if (cp >= 0x2000 && cp <= 0x2E7F) return Script::Common;
    if (cp >= 0x2E80 && cp <= 0x2FDF) return Script::Han;
    // Ideographic marks and numerals inside the CJK punctuation block; they must be tested before
    // that block returns Common.
    if (cp == 0x3005 || cp == 0x3007 || (cp >= 0x3021 && cp <= 0x3029)) return Script::Han;
    if (cp >= 0x3000 && cp <= 0x303F) return Script::Common;
    // The katakana middle dot is punctuation, so it does not count as Kana.
    if (cp >= 0x3040 && cp <= 0x30FF) return (cp == 0x30FB) ? Script::Common : Script::Kana;
    if (cp >= 0x3130 && cp <= 0x318F) return Script::Hangul;
    if (cp >= 0x31F0 && cp <= 0x31FF) return Script::Kana;
    if (cp >= 0x3200 && cp <= 0x33FF) return Script::Common;
    if ((cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF))
        return Script::Han;
    if ((cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF)) return Script::Hangul;
    if (cp >= 0xFB1D && cp <= 0xFB4F) return Script::Hebrew;
    if ((cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFE)) return Script::Arabic;
    if ((cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A)) return Script::Latin;
    if (cp >= 0xFF66 && cp <= 0xFF9F) return Script::Kana;
    if (cp >= 0xFFA0 && cp <= 0xFFDC) return Script::Hangul;
    // Takes what the Arabic, Latin, Kana and Hangul tests above left over in this span, so it has
    // to follow them.
    if (cp >= 0xFE30 && cp <= 0xFFFF) return Script::Common;
    if (cp >= 0x1F000 && cp <= 0x1FFFF) return Script::Common;
    if (cp >= 0x20000 && cp <= 0x3FFFF) return Script::Han;
    return Script::Other;
}

// Nothing below 0x300 extends a cluster, so common Latin text skips the ICU lookup. Above that,
// combining marks such as U+0301, spacing marks and the zero-width joiner attach to the character
// before them.
bool ExtendsCluster(char32_t cp) {
    if (cp < 0x300) return false;
    switch (u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_EXTEND:
        case U_GCB_SPACING_MARK:
        case U_GCB_ZWJ:
            return true;
        default:
            return false;
    }
}

// Covers the Devanagari sign only; viramas of other scripts return false.
bool IsVirama(char32_t cp) {
    return cp == 0x094D;
}

// Besides the main block this takes in the precomposed nukta letters and the later additions at
// the end of the Devanagari block.
bool IsDevanagariConsonant(char32_t cp) {
    return (cp >= 0x0915 && cp <= 0x0939) || (cp >= 0x0958 && cp <= 0x095F) || (cp >= 0x0978 && cp <= 0x097F);
}

// The figure space U+2007 is left out because it does not allow a break; the no-break spaces
// U+00A0 and U+202F are not listed for the same reason. A newline returns false too.
bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007) ||
           cp == 0x205F || cp == 0x3000;
}

// 0xAD is the first entry of the table, so smaller code points skip the search.
bool IsInvisibleFormat(char32_t cp) {
    return cp >= 0xAD && InRanges(kInvisibleFormats, cp);
}

}  // namespace engine::text
