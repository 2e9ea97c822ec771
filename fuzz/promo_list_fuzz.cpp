// A promotion list from the server, any text at all, through one of the four readers (PROMO_LIST: 0 the
// icon list, 1 the left list, 2 the more-games list, 3 the big list). Nothing crashes, and every entry kept
// is safe to use: its link is exactly a store link of a package-name id, its image URL an http(s) address,
// its cache file name (when it has one) a plain name of the fixed form; the lists stay within their caps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_text.h"
#include "fuzz/fuzz_target.h"
#include "store/promotions/promo_list.h"

#ifndef PROMO_LIST
#define PROMO_LIST 0
#endif

namespace {

using fuzz::Require;

std::vector<promo::Entry> Read(std::string_view text) {
    switch (PROMO_LIST) {
        case 0:
            return promo::ParseIconList(text);
        case 1:
            return promo::ParseLeftList(text);
        case 2:
            return promo::ParseMoreList(text);
        default:
            return promo::ParseBigList(text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<promo::Entry> entries = Read(text);
    if (PROMO_LIST == 0) Require(entries.size() <= promo::kMostIconEntries);
    if (PROMO_LIST == 2) Require(entries.size() <= 8);
    for (const promo::Entry& entry : entries) {
        const auto id = promo::AppIdOfLink(entry.link);
        Require(id.has_value() && *id == entry.appId);
        Require(entry.link == std::string(promo::kStoreLinkPrefix) + entry.appId);
        Require(promo::ValidImageUrl(entry.imageUrl));
        Require(entry.link.size() <= promo::kStoreLinkPrefix.size() + promo::kMostAppIdLength);
        // The left and more-games lists skip the app itself (the big list counts it; the icon list keeps it).
        if (PROMO_LIST == 1 || PROMO_LIST == 2) Require(entry.appId != promo::kOwnAppId);
        if (promo::CacheableId(entry.appId)) {
            Require(entry.appId.find('/') == std::string::npos && entry.appId != "." && entry.appId != "..");
        }
        Require(promo::Shown(entry.link).size() <= engine::kMostShownHostText + 5);
    }
    return 0;
}
