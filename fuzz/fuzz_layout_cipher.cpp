// The DES form of the pyramid layouts, read from text as a download or a damaged package may hold it:
// hex pairs, blocks and padding are checked; whatever decrypts must encrypt back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/encrypt_data.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string key = CipherKeys::LayoutKey();
    const auto pairs = EncryptData::FromHexPairs(text);
    const auto plain = EncryptData::DecryptString(text, key);
    if (plain && !pairs) __builtin_trap();
    if (!plain) return 0;
    const auto again = EncryptData::EncryptString(*plain, key);
    if (!again || EncryptData::FromHexPairs(*again) != pairs) __builtin_trap();
    return 0;
}
