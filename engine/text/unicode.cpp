#include "engine/text/unicode.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace engine::text {
namespace {

struct Range {
    char32_t first, last;
};

bool InRanges(std::span<const Range> ranges, char32_t cp) {
    auto it = std::upper_bound(ranges.begin(), ranges.end(), cp,
                               [](char32_t c, const Range& r) { return c < r.first; });
    if (it == ranges.begin()) return false;
    --it;
    return cp <= it->last;
}

// Sorted, non-overlapping.
constexpr Range kClusterExtenders[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x08D3, 0x08E1},
    {0x08E3, 0x08FF},   {0x0900, 0x0903},   {0x093A, 0x093C},   {0x093E, 0x094F}, {0x0951, 0x0957},
    {0x0962, 0x0963},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E}, {0x1160, 0x11FF},
    {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A},   {0xA8E0, 0xA8F1},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0xFF9E, 0xFF9F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

constexpr Range kInvisibleFormats[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

constexpr char32_t kNoBreakBefore[] = {
    U'!',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',   0x00B0, 0x2010, 0x2013, 0x2014,
    0x2019, 0x201D, 0x2025, 0x2026, 0x2030, 0x2032, 0x2033, 0x2103, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B,
    0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301C, 0x301F, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049,
    0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x309B, 0x309C, 0x309D, 0x309E, 0x30A1, 0x30A3,
    0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD,
    0x30FE, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D};

constexpr char32_t kNoBreakAfter[] = {U'$',   U'(',   U'[',   U'{',   0x00A3, 0x00A5, 0x2018, 0x201C,
                                      0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018,
                                      0x301D, 0xFF04, 0xFF08, 0xFF3B, 0xFF5B, 0xFF62, 0xFFE5};

}  // namespace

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

std::vector<DecodedChar> DecodeUtf8(std::string_view text, int* invalid) {
    std::vector<DecodedChar> out;
    out.reserve(text.size());
    int bad = 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        const int offset = static_cast<int>(i);
        int length = 0;
        char32_t cp = 0;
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
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const unsigned char next = byte(i + k);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (ok && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            ++bad;
            out.push_back({0xFFFD, offset});
            // Skip the lead byte and any continuation bytes that follow it.
            ++i;
            while (i < text.size() && (byte(i) & 0xC0) == 0x80 && static_cast<int>(i) - offset < 4)
                ++i;
            continue;
        }
        out.push_back({cp, offset});
        i += length;
    }
    if (invalid) *invalid = bad;
    return out;
}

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

Script ScriptOf(char32_t cp) {
    if (ExtendsCluster(cp)) return Script::Inherited;
    if (cp < 0x80) {
        const bool letter = (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
        return letter ? Script::Latin : Script::Common;
    }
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
    if (cp == 0x3005 || cp == 0x3007 || (cp >= 0x3021 && cp <= 0x3029)) return Script::Han;
    if (cp >= 0x3000 && cp <= 0x303F) return Script::Common;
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
    if (cp >= 0xFE30 && cp <= 0xFFFF) return Script::Common;
    if (cp >= 0x1F000 && cp <= 0x1FFFF) return Script::Common;
    if (cp >= 0x20000 && cp <= 0x3FFFF) return Script::Han;
    return Script::Other;
}

bool ExtendsCluster(char32_t cp) {
    return cp >= 0x300 && InRanges(kClusterExtenders, cp);
}

bool IsVirama(char32_t cp) {
    return cp == 0x094D;
}

bool IsDevanagariConsonant(char32_t cp) {
    return (cp >= 0x0915 && cp <= 0x0939) || (cp >= 0x0958 && cp <= 0x095F) || (cp >= 0x0978 && cp <= 0x097F);
}

bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007) ||
           cp == 0x205F || cp == 0x3000;
}

bool IsInvisibleFormat(char32_t cp) {
    return cp >= 0xAD && InRanges(kInvisibleFormats, cp);
}

bool NoBreakBefore(char32_t cp) {
    return std::find(std::begin(kNoBreakBefore), std::end(kNoBreakBefore), cp) != std::end(kNoBreakBefore);
}

bool NoBreakAfter(char32_t cp) {
    return std::find(std::begin(kNoBreakAfter), std::end(kNoBreakAfter), cp) != std::end(kNoBreakAfter);
}

}  // namespace engine::text
