#pragma once
// UTF-8 and UTF-16 conversions for the text form of the level-file cipher, which works on UTF-16 code
// units as the game's platform keeps its strings.
#include <string>
#include <string_view>

// Malformed UTF-8 (bad bytes, overlong forms, surrogates, values past U+10FFFF) becomes U+FFFD, one per
// bad sequence, as the platform's decoder does; `valid` (when given) tells whether any was found.
std::u16string Utf8ToUtf16(std::string_view text, bool* valid = nullptr);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
