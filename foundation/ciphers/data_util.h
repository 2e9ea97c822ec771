#pragma once
// The repeating-key XOR of the match mode's packaged files, with the level key (CipherKeys).
//
// The key is taken as its UTF-16LE bytes and indexed modulo 16, its length in characters: so only the
// first 8 key characters act, on the even bytes, and the odd bytes (the high bytes of ASCII text) stay
// as they are. Every packaged level and deal file is written this way; both forms undo themselves.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class DataUtil {
  public:
    DataUtil() = delete;

    // Text form, for the deal files: UTF-8 in, UTF-8 out. Each UTF-16 code unit j of the text is XORed
    // with key character j mod 8, so the result has the same number of characters. Malformed UTF-8 is
    // read as U+FFFD, as the platform reads such a resource.
    static std::string GetEncryptString(std::string_view text);
    // Byte form, for the level files: character i (0 to 255) is byte i XOR key byte i mod 16.
    static std::u16string GetEncryptString(std::span<const std::uint8_t> bytes);
};
