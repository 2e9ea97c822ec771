// The ad configuration's reply: any text; a refusal always says why, and what is accepted reads the
// same again from its own fields.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/remote/ad_config.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto reply = AdConfig::Parse(text, &error);
    if (!reply) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const std::string again = fmt::format(
        "{}*{}*{}*{}*{}*{}", reply->showFullAd ? "true" : "no", reply->showFullAdRate, reply->showFullAdLevel,
        reply->showDownloadAdRate, reply->showDownloadAdLevel, reply->showAdTime);
    const auto reread = AdConfig::Parse(again);
    if (!reread || reread->showFullAd != reply->showFullAd || reread->showAdTime != reply->showAdTime ||
        reread->showFullAdLevel != reply->showFullAdLevel)
        __builtin_trap();
    AdConfig::LanguageCode(text);
    return 0;
}
