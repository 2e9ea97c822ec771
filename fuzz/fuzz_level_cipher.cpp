// The XOR forms of the match mode's level and deal files: any input, any length, in both forms; each
// form must give back what it was given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ciphers/data_util.h"
#include "foundation/ciphers/utf16_text.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    const std::u16string chars = DataUtil::GetEncryptString(bytes);
    if (chars.size() != size) __builtin_trap();
    const std::vector<std::uint8_t> file(chars.begin(), chars.end());
    const std::u16string back = DataUtil::GetEncryptString(file);
    if (back != std::u16string(bytes.begin(), bytes.end())) __builtin_trap();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string scrambled = DataUtil::GetEncryptString(text);
    bool valid = false;
    Utf8ToUtf16(text, &valid);
    if (valid && DataUtil::GetEncryptString(scrambled) != text) __builtin_trap();
    return 0;
}
