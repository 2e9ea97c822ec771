// The older XOR form of the pyramid layout: any bytes either are refused or give a grid and records
// within their bounds.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

#include "fuzz/fuzz_target.h"
#include "pyramid/layout/legacy_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = pyramid::DecodeLegacyLayout(std::span<const std::uint8_t>(data, size));
    if (!read.layout) return 0;
    const pyramid::LegacyLayout& layout = *read.layout;
    if (layout.tableCards.size() !=
        static_cast<std::size_t>(layout.layerCount * layout.yCount * layout.xCount))
        __builtin_trap();
    std::mt19937 random(7);
    for (int row = -1; row <= static_cast<int>(layout.fixTableData.size()); ++row) {
        const auto cards = pyramid::GenerateLegacyCards(layout, 10, row, random);
        if (cards.size() != static_cast<std::size_t>(layout.tableCardsCount + layout.leftCardsCount))
            __builtin_trap();
    }
    return 0;
}
