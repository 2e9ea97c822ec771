/*
 * Turns a callback's method name and text into a verdict, without granting anything itself. Judge
 * picks the branch by name; texts that carry a number go through the strict parsers, and a
 * purchase, a share or a video must also be taken from the outstanding requests. Taking one
 * changes the book, so a callback must be judged just once: a second call for the same request may
 * be refused.
 */
#include "store/notify/host_callback_check.h"

#include <cstddef>
#include <string>

#include "engine/core/strings.h"
#include "engine/host/host_text.h"
#include "store/host_protocol.h"
#include "store/host_requests.h"

namespace host_callback {
namespace {

// The refusal text in JudgeItemBought and the cases of the product table repeat these limits, so
// all three must change together.
constexpr int kFirstProduct = 1;
constexpr int kLastProduct = 30;

std::string Shown(std::string_view text) {
    return engine::ShownHostText(text);
}

Verdict Refuse(std::string reason) {
    return {Verdict::Kind::Refused, 0, std::move(reason)};
}

// The text is parsed before anything is taken, so an unreadable product leaves the outstanding
// purchases as they were.
Verdict JudgeItemBought(std::string_view text, HostRequests& requests) {
    const std::optional<int> product = ParseProduct(text);
    if (!product) return Refuse("the purchase text " + Shown(text) + " names no product 1 to 30");
    if (!requests.TakePurchase(*product))
        return Refuse("no purchase of product " + std::to_string(*product) + " is waiting for the host");
    return {Verdict::Kind::ItemBought, *product, {}};
}

}  // namespace

// Turns off the parser's option for a leading '+', which these callbacks do not accept.
std::optional<int> ParseInteger(std::string_view text) {
    return engine::ParseStrictInt(text, {.plus = false});
}

std::optional<int> ParseProduct(std::string_view text) {
    const std::optional<int> product = ParseInteger(text);
    if (!product || *product < kFirstProduct || *product > kLastProduct) return std::nullopt;
    return product;
}

// The lower bound keeps 0 and negative amounts from reaching a grant, and the upper one caps a
// single payment.
std::optional<int> ParseOfferwallCoins(std::string_view text) {
    const std::optional<int> coins = ParseInteger(text);
    if (!coins || *coins < 1 || *coins > kMostOfferwallCoins) return std::nullopt;
    return coins;
}

// Empty text is tested first, because ParseInteger would call it invalid. "1" gives Ready, "0" and
// "7" give NotReady, and "yes" gives Invalid.
VideoReadiness ParseVideoReady(std::string_view text) {
    if (text.empty()) return VideoReadiness::Unchanged;
    const std::optional<int> value = ParseInteger(text);
    if (!value) return VideoReadiness::Invalid;
    return *value == 1 ? VideoReadiness::Ready : VideoReadiness::NotReady;
}

Verdict Judge(std::string_view method, std::string_view text, HostRequests& requests) {
    using C = GameHostCallback;
    using Kind = Verdict::Kind;
    if (method == C::kVideoReady) {
        switch (ParseVideoReady(text)) {
            case VideoReadiness::Ready:
                return {Kind::VideoReady, 1, {}};
            case VideoReadiness::NotReady:
                return {Kind::VideoReady, 0, {}};
            case VideoReadiness::Unchanged:
                return {Kind::VideoReady, -1, {}};
            case VideoReadiness::Invalid:
                // Leaves the switch for the refusal below it.
                break;
        }
        return Refuse("the video status " + Shown(text) + " is not an integer");
    }
    // The text plays no part here; the outstanding request alone decides.
    if (method == C::kVideoWatched) {
        if (!requests.TakeVideo()) return Refuse("no video was asked for");
        return {Kind::VideoWatched, 0, {}};
    }
    if (method == C::kItemBought) return JudgeItemBought(text, requests);
    if (method == C::kShareCompleted) {
        if (!requests.TakeShare()) return Refuse("no share was asked for");
        return {Kind::ShareCompleted, 0, {}};
    }
    // This branch never refuses: exactly "1" means available and any other text, even an empty
    // one, means not.
    if (method == C::kOfferwallStatus) return {Kind::OfferwallStatus, text == "1" ? 1 : 0, {}};
    if (method == C::kOfferwallCoinsGot) {
        const std::optional<int> coins = ParseOfferwallCoins(text);
        if (!coins) return Refuse("the offerwall coins " + Shown(text) + " are not 1 to 1000000");
        return {Kind::OfferwallCoins, *coins, {}};
    }
    if (method == C::kShowOurBigAd) return {Kind::ShowOurBigAd, 0, {}};
    return Refuse("there is no callback " + Shown(method));
}

}  // namespace host_callback
