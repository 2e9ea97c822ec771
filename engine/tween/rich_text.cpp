/*
 * Splits a text in one scan into its visible characters, each with its byte range and the closing
 * tags due after it, so that a typed prefix is just a cut of the source plus those tags. The
 * ranges are offsets, so a split must be used with the very text it was made from.
 */
#include "engine/tween/rich_text.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kTagNames = {"b", "i", "color", "size"};

bool IsTagName(std::string_view name) {
    return std::find(kTagNames.begin(), kTagNames.end(), name) != kTagNames.end();
}

// The name is a view into the scanned text and lives no longer than that text.
struct Tag {
    std::size_t length = 0;  // 0: not a tag
    std::string_view name;
    bool closing = false;
};

// A tag at `at` (which holds '<'): "<name>", "<name=value>" or "</name>", name one of the known ones.
Tag ReadTag(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return {};
    std::string_view inside = text.substr(at + 1, close - at - 1);
    // Another '<' before the '>' means this one is plain text. In "1 < 2 <b>" the first is shown,
    // and the scan meets the real tag later.
    if (inside.find('<') != std::string_view::npos) return {};
    Tag tag;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    const std::size_t equals = inside.find('=');
    tag.name = inside.substr(0, equals);
    // A closing tag carries no value; an opening tag's value must not be empty.
    if (tag.closing && equals != std::string_view::npos) return {};
    if (!tag.closing && equals != std::string_view::npos && equals + 1 == inside.size()) return {};
    if (!IsTagName(tag.name)) return {};
    tag.length = close - at + 1;
    return tag;
}

// The length of the UTF-8 code point starting at `at`; 1 for a byte that does not start a valid one.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    // The cast matters where char is signed: a lead byte such as 0xC3 would be negative and match
    // none of the shifted patterns.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Counting a stray or cut-off sequence as one byte keeps the scan moving and inside the text.
    if (length == 0 || at + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    return length;
}

// With b and then color open, this gives "</color></b>".
std::string ClosingTags(const std::vector<std::string_view>& open) {
    std::string closing;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        closing += "</";
        closing += *it;
        closing += '>';
    }
    return closing;
}

}  // namespace

// For "<b>Hi</b>" this yields H as bytes 3 to 4 and i as bytes 4 to 5, both with "</b>".
std::vector<TypedCharacter> SplitForTyping(std::string_view text, bool richText) {
    std::vector<TypedCharacter> characters;
    std::vector<std::string_view> open;  // names of the tags open here, outermost first
    std::size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            const Tag tag = ReadTag(text, at);
            if (tag.length > 0) {
                if (!tag.closing) {
                    open.push_back(tag.name);
                } else if (auto it = std::find(open.rbegin(), open.rend(), tag.name); it != open.rend()) {
                    // Closes the latest open tag of that name, even when others were opened after
                    // it. The base of the next reverse iterator is the forward iterator to that
                    // same element. A closing tag that matches nothing is still skipped as taking
                    // no room.
                    open.erase(std::next(it).base());
                }
                at += tag.length;
                continue;
            }
        }
        const std::size_t length = CodePointLength(text, at);
        characters.push_back({at, at + length, ClosingTags(open)});
        at += length;
    }
    return characters;
}

std::string TypedPrefix(std::string_view text, const std::vector<TypedCharacter>& characters,
                        std::size_t count) {
    if (count == 0) return {};
    // The whole text already holds its own closing tags and any markup after the last character,
    // so nothing may be added.
    if (count >= characters.size()) return std::string(text);
    const TypedCharacter& last = characters[count - 1];
    std::string shown(text.substr(0, last.end));
    shown += last.closingTags;
    return shown;
}

// Splits the text anew on each call; the overload that takes a split spares this when many counts
// are shown in turn.
std::string TypedPrefix(std::string_view text, std::size_t count, bool richText) {
    return TypedPrefix(text, SplitForTyping(text, richText), count);
}

std::size_t VisibleLength(std::string_view text, bool richText) {
    return SplitForTyping(text, richText).size();
}

}  // namespace engine
