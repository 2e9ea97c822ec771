// The pyramid layout reader on its stored DES form and on plain XML: whatever it accepts must keep the
// bounds the dealer relies on, and must read back the same after writing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ciphers/cipher_keys.h"
#include "fuzz/fuzz_target.h"
#include "pyramid/layout/cell_codes.h"
#include "pyramid/layout/layout_file.h"

namespace {

void Check(const pyramid::LayoutResult& read) {
    if (!read.layout) return;
    const pyramid::Layout& layout = *read.layout;
    const int cards = layout.TableCardCount();
    if (cards < 1 || layout.handCardCount < 1 || layout.targetScore < 1) __builtin_trap();
    if (layout.map.size() != static_cast<std::size_t>(layout.layers * layout.rows * layout.columns))
        __builtin_trap();
    for (int code : layout.map)
        if (code != 0 && !pyramid::IsCellCode(code)) __builtin_trap();
    for (const pyramid::LayoutVariant& v : layout.variants)
        if (!v.random && static_cast<int>(v.table.size()) < cards) __builtin_trap();
    if (!layout.cardPos.empty() && static_cast<int>(layout.cardPos.size()) < cards) __builtin_trap();
    const pyramid::LayoutResult again = pyramid::ParseLayoutXml(pyramid::WriteLayoutXml(layout));
    if (!again.layout || again.layout->map != layout.map ||
        again.layout->variants.size() != layout.variants.size())
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(pyramid::ParseLayoutXml(text));
    Check(pyramid::DecodeLayoutText(text, CipherKeys::LayoutKey()));
    return 0;
}
