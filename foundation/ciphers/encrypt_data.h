#pragma once
// The DES form of the pyramid mode's layouts (resource "Map/Level007" and its downloaded copies): the
// UTF-8 bytes of the layout XML, encrypted with DES-CBC and PKCS#7 padding, written as upper-case hex
// pairs joined by "-" ("0A-1B-FF"). The 8 ASCII bytes of the key text are the DES key and also the IV,
// as every shipped layout was made. Callers pass the key (CipherKeys::LayoutKey()).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class EncryptData {
  public:
    EncryptData() = delete;

    // nullopt (logged) when the key is not 8 ASCII letters and digits or is a weak DES key.
    static std::optional<std::string> EncryptString(std::string_view input, std::string_view sKey);
    // nullopt (logged) when the text is not hex pairs, the ciphertext is no whole number of blocks, the
    // padding does not check out (a wrong key, almost always) or the key is not usable; the caller then
    // falls back to its packaged copy.
    static std::optional<std::string> DecryptString(std::string_view input, std::string_view sKey);

    static std::string ToHexPairs(std::span<const std::uint8_t> bytes);
    // Each piece between the "-" is one byte in one or two hex digits of either case, with blanks and
    // line breaks allowed around it; nullopt for anything else, an empty text included.
    static std::optional<std::vector<std::uint8_t>> FromHexPairs(std::string_view text);
};
