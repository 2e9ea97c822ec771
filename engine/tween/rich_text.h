#pragma once
// Rich text for typing: the visible characters of a text, with the tags that must stay whole around them.
//
// Tags are the rich-text markup of the engine's Text: <b>, <i>, <color=...> and <size=...>, each closed by
// its </name>. A tag takes no room and is never shown half: a typed prefix holds every tag before its last
// visible character, and closes (innermost first) the tags still open there. Anything that is not such a
// tag ("a < b", an unknown <name>) is ordinary visible text. Characters are UTF-8 code points, so a
// two-byte letter or a three-byte CJK character is typed as one; an invalid byte counts as one character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One visible character of a text: its bytes in the source, and what closes the tags open after it.
struct TypedCharacter {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past its last byte
    std::string closingTags;
};

// The visible characters of `text`, in order. With richText off every code point is visible.
std::vector<TypedCharacter> SplitForTyping(std::string_view text, bool richText = true);

// The text as shown once `count` of its visible characters have been typed: "" for none, the whole text
// (exactly) for all of them.
std::string TypedPrefix(std::string_view text, const std::vector<TypedCharacter>& characters,
                        std::size_t count);
std::string TypedPrefix(std::string_view text, std::size_t count, bool richText = true);

// The number of visible characters.
std::size_t VisibleLength(std::string_view text, bool richText = true);

}  // namespace engine
