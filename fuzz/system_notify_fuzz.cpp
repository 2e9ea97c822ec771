// The host's callbacks to "SystemNotify": any method, any text, in any order, between requests of ours.
// Nothing crashes, a purchase is granted only for a product we asked for and not yet granted, a video
// only once for the one we asked for, and an answer that is refused settles nothing. Offerwall coins
// stay within 1 to 1,000,000.
//
// Input: records of one byte of kind, then (for a callback) one byte of text length and the text.
// Kinds: 0 to 6 a callback of the protocol, 7 a callback of any name (the text is the name, then an
// empty argument), 8 we ask for a purchase of product (length byte % 32), 9 we ask for a video.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "store/host_protocol.h"
#include "store/host_requests.h"
#include "store/notify/host_callback_check.h"

namespace {

using C = GameHostCallback;
using Kind = host_callback::Verdict::Kind;

constexpr std::array<std::string_view, 7> kMethods = {
    C::kVideoReady,      C::kVideoWatched,      C::kItemBought,  C::kShareCompleted,
    C::kOfferwallStatus, C::kOfferwallCoinsGot, C::kShowOurBigAd};

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetLevel(engine::log::Level::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HostRequests requests;
    std::map<int, int> asked;  // what we expect outstanding
    bool videoAsked = false;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const int kind = data[at] % 10;
        const std::size_t length = data[at + 1];
        at += 2;
        if (kind == 8) {
            const int product = static_cast<int>(length % 32);
            requests.AskPurchase(product);
            ++asked[product];
            continue;
        }
        if (kind == 9) {
            requests.AskVideo();
            videoAsked = true;
            continue;
        }
        const std::size_t taken = length < size - at ? length : size - at;
        const std::string text(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
        const std::string_view method =
            kind < 7 ? kMethods[static_cast<std::size_t>(kind)] : std::string_view(text);
        const std::string argument = kind < 7 ? text : std::string();

        const host_callback::Verdict verdict = host_callback::Judge(method, argument, requests);
        switch (verdict.kind) {
            case Kind::ItemBought:
                Require(method == C::kItemBought);
                Require(verdict.value >= 1 && verdict.value <= 30);
                Require(asked[verdict.value] > 0);
                --asked[verdict.value];
                break;
            case Kind::VideoWatched:
                Require(method == C::kVideoWatched && videoAsked);
                videoAsked = false;
                break;
            case Kind::OfferwallCoins:
                Require(verdict.value >= 1 && verdict.value <= host_callback::kMostOfferwallCoins);
                break;
            default:
                break;
        }
        // Whatever was answered, the book and our own count agree.
        for (const auto& [product, count] : asked)
            Require(requests.OutstandingPurchases(product) == count);
        Require(requests.VideoRequested() == videoAsked);
    }
    return 0;
}
