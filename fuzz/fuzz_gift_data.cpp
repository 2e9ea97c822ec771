// The gift settings' parser: any text; what it accepts must be complete for the packs' readers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/data/gift_data.h"
#include "fuzz/fuzz_target.h"

namespace {

// Triggers are two parallel lists of groups: each group needs at least one type and exactly one
// value per type, so two types with one value fail.
bool Complete(const GiftData::GiftPackData& pack, std::size_t bonusItems) {
    if (pack.bonus.size() < bonusItems || pack.triggerTypes.empty()) return false;
    // Must come before the loop, which indexes both lists by the same g.
    if (pack.triggerTypes.size() != pack.triggerValues.size()) return false;
    for (std::size_t g = 0; g < pack.triggerTypes.size(); ++g)
        if (pack.triggerTypes[g].empty() || pack.triggerTypes[g].size() != pack.triggerValues[g].size())
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto gifts = GiftData::Parse(text, &error);
    if (!gifts) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // The numbers are minimums: ten season gift items pass as well as nine.
    const bool complete = Complete(gifts->starterPack, 2) && Complete(gifts->progressBooster, 5) &&
                          Complete(gifts->extraCoins, 3) && Complete(gifts->fireworkBlast, 2) &&
                          Complete(gifts->livesBundle, 2) && Complete(gifts->seasonGift, 9) &&
                          Complete(gifts->jokerPack, 6) && !gifts->piggyBankData.trigger.empty();
    if (!complete) __builtin_trap();
    // The result is ignored; the raw text only has to get through this reader without a crash.
    GiftData::ParseTriggers(text);
    return 0;
}
