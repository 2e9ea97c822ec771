#pragma once
// The requests of ours the host may answer: purchases by product, the shares and the one rewarded video.
// A confirmed purchase, a completed share or a watched video is honoured only when it settles one of
// these, so a callback the host repeats, or sends unasked, grants nothing. Plain data: the callback checks
// use it without a scene.
//
// Purchases are money: each outstanding one carries the product and when it was asked (device ticks), and
// the book can be written out as text and read back, so that SystemPorting keeps it in the preference
// store and a confirmation that arrives after a restart still finds its request.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HostRequests {
  public:
    struct Purchase {
        int product = 0;
        std::int64_t askedTicks = 0;
        bool operator==(const Purchase&) const = default;
    };
    // The most purchases kept outstanding; past it the oldest is forgotten (logged), so a player who taps a
    // buy button without end cannot grow the store without end.
    static constexpr std::size_t kMostPurchases = 64;

    void AskPurchase(int product, std::int64_t askedTicks = 0);
    void AskVideo() { video_ = true; }
    void AskShare() { ++shares_; }

    // Settles the oldest outstanding purchase of the product; false when there is none.
    bool TakePurchase(int product);
    // Settles the outstanding video; false when none was asked for.
    bool TakeVideo();
    // Settles one outstanding share; false when none is left.
    bool TakeShare();

    int OutstandingPurchases(int product) const;
    // When the newest outstanding purchase of the product was asked; nullopt when none is outstanding.
    std::optional<std::int64_t> LastAsked(int product) const;
    const std::vector<Purchase>& purchases() const { return purchases_; }
    bool VideoRequested() const { return video_; }
    int SharesRequested() const { return shares_; }
    void Clear();

    // The purchases as text: "product@ticks" entries joined by ';'.
    std::string SavePurchases() const;
    // Replaces the purchases with those of a saved text. An entry that does not read as a product and a
    // tick count is dropped; the count of dropped entries is returned.
    int LoadPurchases(std::string_view saved);

    // Called after every change of the purchases (SystemPorting writes the book through to the store).
    std::function<void()> onPurchasesChanged;

  private:
    void PurchasesChanged() const;

    std::vector<Purchase> purchases_;  // oldest first
    bool video_ = false;
    int shares_ = 0;
};
