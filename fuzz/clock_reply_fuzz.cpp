// The server's clock reply: any text; what it accepts is a calendar time, and the rating levels, when
// it gives them, are at least one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/time/clock_reply.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reply = ParseClockReply(text);
    if (!reply) return 0;
    const engine::DateTime t = reply->serverTime;
    if (!engine::DateTime::IsValid(t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second()))
        __builtin_trap();
    if (t.millisecond() != 0) __builtin_trap();
    if (reply->rateLevels && reply->rateLevels->empty()) __builtin_trap();
    return 0;
}
