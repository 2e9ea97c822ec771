/*
 * Keeps the book of what was asked of the host and ticks entries off as answers come. Purchases
 * sit in a vector in the order they were asked, while the video is a flag and the shares a
 * counter. Asking for or settling a purchase calls onPurchasesChanged, so the owner can save the
 * text that LoadPurchases reads back in a later run.
 */
#include "store/host_requests.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/core/log.h"

namespace {

// Accepts a number only when it fills the whole text: "12x" stops before the end and gives
// nullopt, as do a leading blank, a '+' and a value too large for T.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

void HostRequests::AskPurchase(int product, std::int64_t askedTicks) {
    // Room is made before the new entry goes in, so the book never holds more than kMostPurchases.
    // A late confirmation of the forgotten purchase no longer finds a request, unless the same
    // product was asked for again.
    if (purchases_.size() >= kMostPurchases) {
        engine::log::Warn("host requests: {} purchases outstanding; the oldest (product {}) is forgotten",
                          purchases_.size(), purchases_.front().product);
        purchases_.erase(purchases_.begin());
    }
    purchases_.push_back({product, askedTicks});
    PurchasesChanged();
}

bool HostRequests::TakePurchase(int product) {
    // New entries go to the back, so the first match from the front is the oldest.
    const auto it = std::find_if(purchases_.begin(), purchases_.end(),
                                 [product](const Purchase& p) { return p.product == product; });
    if (it == purchases_.end()) return false;
    purchases_.erase(it);
    PurchasesChanged();
    return true;
}

// Reading the flag also clears it, so two requests before an answer still settle only once.
bool HostRequests::TakeVideo() {
    const bool requested = video_;
    video_ = false;
    return requested;
}

bool HostRequests::TakeShare() {
    if (shares_ <= 0) return false;
    --shares_;
    return true;
}

int HostRequests::OutstandingPurchases(int product) const {
    return static_cast<int>(std::count_if(purchases_.begin(), purchases_.end(),
                                          [product](const Purchase& p) { return p.product == product; }));
}

std::optional<std::int64_t> HostRequests::LastAsked(int product) const {
    for (auto it = purchases_.rbegin(); it != purchases_.rend(); ++it)
        if (it->product == product) return it->askedTicks;
    return std::nullopt;
}

// Does not call onPurchasesChanged, so a saved copy is left as it was.
void HostRequests::Clear() {
    purchases_.clear();
    video_ = false;
    shares_ = 0;
}

std::string HostRequests::SavePurchases() const {
    std::string saved;
    for (const Purchase& p : purchases_) {
        if (!saved.empty()) saved += ';';
        saved += std::to_string(p.product) + '@' + std::to_string(p.askedTicks);
    }
    return saved;
}

// Reads "3@500;x@1;7@900" as products 3 and 7 and returns 1 for the entry in between. Like Clear,
// it raises no change.
int HostRequests::LoadPurchases(std::string_view saved) {
    purchases_.clear();
    int dropped = 0;
    while (!saved.empty()) {
        const std::size_t end = saved.find(';');
        const std::string_view entry = saved.substr(0, end);
        // The rest is cut off before the entry is checked, so the loop moves on even when the
        // entry is dropped.
        saved = end == std::string_view::npos ? std::string_view() : saved.substr(end + 1);
        const std::size_t at = entry.find('@');
        const auto product =
            at == std::string_view::npos ? std::nullopt : ReadNumber<int>(entry.substr(0, at));
        const auto ticks =
            at == std::string_view::npos ? std::nullopt : ReadNumber<std::int64_t>(entry.substr(at + 1));
        // When the book is full the later entries are dropped and counted, whereas AskPurchase
        // gives up the oldest.
        if (!product || !ticks || purchases_.size() >= kMostPurchases) {
            ++dropped;
            continue;
        }
        purchases_.push_back({*product, *ticks});
    }
    return dropped;
}

void HostRequests::PurchasesChanged() const {
    if (onPurchasesChanged) onPurchasesChanged();
}
