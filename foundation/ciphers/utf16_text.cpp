/*
 * Converts by way of whole code points: DecodeOne reads one from UTF-8 and Utf8ToUtf16 splits it
 * into units, while Utf16ToUtf8 joins units and AppendUtf8 writes the bytes. Bad input never stops
 * a conversion; it leaves U+FFFD in the output and the loop goes on.
 */
#include "foundation/ciphers/utf16_text.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes the sequence at text[i]; advances i past it (one byte for a bad lead byte).
char32_t DecodeOne(std::string_view text, std::size_t& i, bool& ok) {
    const auto lead = static_cast<unsigned char>(text[i]);
    ++i;
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        // length counts the continuation bytes still to come, and least is the smallest value that
        // needs this form. C0 80 decodes to 0, below 0x80, and is refused as overlong.
        length = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, value = lead & 0x07, least = 0x10000;
    } else {
        ok = false;
        return kReplacement;
    }
    for (int k = 0; k < length; ++k) {
        // The byte that breaks a sequence is not consumed, so it is decoded afresh on the next
        // call: E2 41 gives U+FFFD and then "A".
        if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) {
            ok = false;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = value << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        ++i;
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ok = false;
        return kReplacement;
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text, bool* valid) {
    std::u16string out;
    // Enough for any input, since no UTF-8 sequence yields more units than it has bytes.
    out.reserve(text.size());
    bool ok = true;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = DecodeOne(text, i, ok);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // The 20 bits above 0x10000 are split ten and ten: U+1F600 leaves 0xF600, which gives
            // 0x3D and 0x200, so the pair is D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    if (valid) *valid = ok;
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half is already used; without this step it would be read again as an
            // unpaired surrogate.
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}
