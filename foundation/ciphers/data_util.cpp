/*
 * XORs text or raw bytes with a mask that KeyBytes builds afresh from the current level key on
 * each call. The text form goes from UTF-8 to UTF-16 and back around the XOR; the byte form widens
 * each result to one character.
 */
#include "foundation/ciphers/data_util.h"

#include <array>

#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/utf16_text.h"

namespace {

// The first 16 of the key's UTF-16LE bytes: the only ones the modulus ever reaches.
std::array<std::uint8_t, 16> KeyBytes() {
    const std::u16string key = Utf8ToUtf16(CipherKeys::LevelKey());
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i / 2 < key.size(); ++i) {
        const char16_t unit = key[i / 2];
        bytes[i] = static_cast<std::uint8_t>(i % 2 == 0 ? unit & 0xFF : unit >> 8);
    }
    return bytes;
}

}  // namespace

std::string DataUtil::GetEncryptString(std::string_view text) {
    const auto key = KeyBytes();
    std::u16string units = Utf8ToUtf16(text);
    for (std::size_t j = 0; j < units.size(); ++j) {
        const std::size_t low = 2 * j % key.size();
        // Unit 9 gives low = 18 % 16 = 2, so key character 1 is used again. Lower-case letters
        // change only the low seven bits, so surrogate pairs stay pairs.
        const auto mask = static_cast<char16_t>(key[low] | key[low + 1] << 8);
        units[j] = static_cast<char16_t>(units[j] ^ mask);
    }
    return Utf16ToUtf8(units);
}

std::u16string DataUtil::GetEncryptString(std::span<const std::uint8_t> bytes) {
    const auto key = KeyBytes();
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<char16_t>(bytes[i] ^ key[i % key.size()]);
    return out;
}
