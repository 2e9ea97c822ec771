/*
 * Decodes UTF-8 text into single characters, each with the colour, size, weight and slant in force
 * at its place. With rich text on, ParseRichText looks for a closing bracket after a '<' and hands
 * the body to ApplyTag, which either changes the StyleState that later characters read or refuses.
 * A refused tag stays in the text character by character, so mistakes show up instead of
 * vanishing. Tags of different kinds may overlap, as each kind of style is tracked by itself.
 */
#include "engine/text/rich_text.h"

#include <cctype>
#include <optional>
#include <string>

#include "engine/text/unicode.h"

namespace engine::text {
namespace {

// Longer than any tag we know: a '<' followed by a long run without '>' is plain text.
constexpr std::size_t kMaxTagLength = 48;
constexpr int kMaxTagSize = 1000;

std::string Lowercase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Only a matching pair of quotes is removed; a lone or mixed quote stays and makes the value fail
// to parse.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Takes letters in lower case only, so the caller lowers the value first. It passes 6 or 8 digits,
// which fit in 32 bits.
std::optional<unsigned> ParseHex(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                                  : -1;
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    const std::string v = Lowercase(Unquote(value));
    if (v.size() == 7 && v[0] == '#') {
        if (auto rgb = ParseHex(std::string_view(v).substr(1))) return Color::Hex(*rgb);
        return std::nullopt;
    }
    if (v.size() == 9 && v[0] == '#') {
        // The last two digits are the alpha: "#ff000080" gives the colour ff0000 and an alpha of
        // 128 / 255, about 0.5.
        if (auto rgba = ParseHex(std::string_view(v).substr(1)))
            return Color::Hex(*rgba >> 8, (*rgba & 0xff) / 255.0f);
        return std::nullopt;
    }
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static constexpr Named kNames[] = {{"black", 0x000000},   {"blue", 0x0000ff},   {"cyan", 0x00ffff},
                                       {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
                                       {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
                                       {"red", 0xff0000},     {"white", 0xffffff},  {"yellow", 0xffff00}};
    for (const auto& named : kNames)
        if (v == named.name) return Color::Hex(named.rgb);
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view value) {
    const std::string_view v = Unquote(value);
    // Four characters at most keep n at or below 9999, far from overflow, before the range is
    // checked.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kMaxTagSize) return std::nullopt;
    return n;
}

// Colours and sizes are stacks, so a closing tag brings back the outer value; bold and italic need
// only a depth, as nesting them changes nothing in the look.
struct StyleState {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies the tag's effect when it is one we know and it makes sense here; false leaves it as text.
bool ApplyTag(std::string_view body, StyleState& state) {
    const std::string tag = Lowercase(body);
    const auto open = [](int& depth) {
        ++depth;
        return true;
    };
    const auto close = [](int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    };
    if (tag == "b") return open(state.bold);
    if (tag == "i") return open(state.italic);
    if (tag == "/b") return close(state.bold);
    if (tag == "/i") return close(state.italic);
    if (tag == "/color") {
        if (state.colors.empty()) return false;
        state.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (state.sizes.empty()) return false;
        state.sizes.pop_back();
        return true;
    }
    // Spaces are not trimmed, so "color = red" is no tag: its name would be "color " with the
    // space.
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string name = Lowercase(body.substr(0, eq));
    const std::string_view value = body.substr(eq + 1);
    if (name == "color") {
        auto color = ParseColor(value);
        if (!color) return false;
        state.colors.push_back(*color);
        return true;
    }
    if (name == "size") {
        auto size = ParseSize(value);
        if (!size) return false;
        state.sizes.push_back(*size);
        return true;
    }
    return false;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, bool rich, int* invalidUtf8) {
    const std::vector<DecodedChar> chars = DecodeUtf8(text, invalidUtf8);
    std::vector<StyledChar> out;
    out.reserve(chars.size());
    StyleState state;
    const auto emit = [&](const DecodedChar& c) {
        StyledChar styled;
        styled.cp = c.cp;
        styled.source = c.offset;
        styled.color = state.colors.empty() ? Color::White() : state.colors.back();
        // 0 stands for no size tag; layout then uses its own size.
        styled.size = state.sizes.empty() ? 0 : state.sizes.back();
        styled.bold = state.bold > 0;
        styled.italic = state.italic > 0;
        out.push_back(styled);
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (!rich || chars[i].cp != U'<') {
            emit(chars[i]);
            continue;
        }
        std::size_t close = i + 1;
        // Stopping at another '<' lets a real tag follow a stray bracket: in "a<b<i>" the first
        // '<' is text and the last three characters are the italic tag.
        while (close < chars.size() && close - i <= kMaxTagLength && chars[close].cp != U'>' &&
               chars[close].cp != U'<' && chars[close].cp != U'\n')
            ++close;
        const bool closed = close < chars.size() && chars[close].cp == U'>';
        if (closed) {
            // Offsets count bytes and '<' is one byte long, so the body starts at the byte after
            // it.
            const int begin = chars[i].offset + 1;
            const std::string_view body = text.substr(begin, chars[close].offset - begin);
            if (ApplyTag(body, state)) {
                i = close;
                continue;
            }
        }
        // Only the '<' is emitted here; the characters after it go through the loop one by one.
        emit(chars[i]);
    }
    return out;
}

}  // namespace engine::text
