/*
 * Turns layout text into dashed hex and back, with DES-CBC in between. Both directions check the
 * key first; decryption then parses the hex, decrypts the bytes and returns them as text, stopping
 * with nullopt at the first step that fails. The bytes returned are not checked for being UTF-8.
 */
#include "foundation/ciphers/encrypt_data.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/crypto/des_cbc.h"
#include "foundation/ciphers/cipher_keys.h"

namespace {

std::optional<engine::DesKey> UsableKey(std::string_view sKey) {
    if (!CipherKeys::IsLayoutKey(sKey)) {
        engine::log::Error("EncryptData: the layout key is not 8 letters and digits or is a weak DES key");
        return std::nullopt;
    }
    engine::DesKey key{};
    std::copy(sKey.begin(), sKey.end(), key.begin());
    return key;
}

std::optional<std::uint8_t> ParsePair(std::string_view piece) {
    piece = engine::TrimBlanks(piece);
    // The limit of two digits keeps the value at 255 or below, so the cast to a byte loses
    // nothing.
    if (piece.empty() || piece.size() > 2) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "1G" parses as 1;
    // comparing end with the piece's end rejects it.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string EncryptData::ToHexPairs(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Two digits and a dash per byte, one more than needed as the first byte has no dash: three
    // bytes make 8 characters.
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> EncryptData::FromHexPairs(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 3 + 1);
    while (true) {
        const std::size_t dash = text.find('-');
        // With no dash left, substr(0, npos) takes the whole rest, so the last piece goes through
        // the same check.
        const auto byte = ParsePair(text.substr(0, dash));
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
        if (dash == std::string_view::npos) return bytes;
        // After a trailing dash the text is empty, and the next round rejects it as an empty
        // piece: "0A-" gives nullopt, not one byte.
        text.remove_prefix(dash + 1);
    }
}

std::optional<std::string> EncryptData::EncryptString(std::string_view input, std::string_view sKey) {
    const auto key = UsableKey(sKey);
    if (!key) return std::nullopt;
    const std::span plain(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    return ToHexPairs(engine::DesCbcEncrypt(plain, *key, *key));
}

std::optional<std::string> EncryptData::DecryptString(std::string_view input, std::string_view sKey) {
    const auto key = UsableKey(sKey);
    if (!key) return std::nullopt;
    const auto cipher = FromHexPairs(input);
    if (!cipher) {
        engine::log::Error("EncryptData: the layout text is not hex pairs joined by \"-\"");
        return std::nullopt;
    }
    const auto plain = engine::DesCbcDecrypt(*cipher, *key, *key);
    if (!plain) {
        engine::log::Error("EncryptData: the layout text does not decrypt (length or padding)");
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}
