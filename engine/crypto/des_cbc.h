#pragma once
// DES in CBC mode with PKCS#7 padding, for the packaged layout files. The 8-byte key also serves as the
// IV, as those files were written. Decryption checks the padding and fails cleanly on any bad input.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using DesKey = std::array<std::uint8_t, 8>;

std::vector<std::uint8_t> DesCbcEncrypt(std::span<const std::uint8_t> plain, const DesKey& key,
                                        const DesKey& iv);
// nullopt when the length is not a whole number of blocks or the padding is not valid PKCS#7.
std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(std::span<const std::uint8_t> cipher,
                                                       const DesKey& key, const DesKey& iv);
// True for the weak and semi-weak DES keys, which a build must not ship with.
bool IsWeakDesKey(const DesKey& key);

// Hex text of bytes (upper case, two digits a byte), and back; nullopt on an odd length or a non-hex digit.
std::string ToHex(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view hex);

}  // namespace engine
