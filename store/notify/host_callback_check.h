#pragma once
// What a host callback asks of the game, worked out from its method name and text alone, before anything
// is granted: the strict reading of the texts and the check against the requests we made. Plain code, no
// scene: SystemNotify acts on the verdict.
//
// Purchases, shares and rewarded videos pay only for a request of ours that is outstanding, and settle it:
// a confirmation repeated by the host, or sent unasked, is refused.
#include <optional>
#include <string>
#include <string_view>

class HostRequests;

namespace host_callback {

inline constexpr int kMostOfferwallCoins = 1'000'000;

// The whole text as a decimal integer: an optional '-', then digits only, within int. Anything else
// (blanks, a '+', a fraction, an empty text, too many digits) is nullopt.
std::optional<int> ParseInteger(std::string_view text);
// A product index 1 to 30.
std::optional<int> ParseProduct(std::string_view text);
// Offerwall coins 1 to kMostOfferwallCoins.
std::optional<int> ParseOfferwallCoins(std::string_view text);

enum class VideoReadiness { Ready, NotReady, Unchanged, Invalid };
// "1" ready, any other integer not ready, "" unchanged (the event is still raised), else invalid.
VideoReadiness ParseVideoReady(std::string_view text);

struct Verdict {
    enum class Kind {
        VideoReady,    // value: 1 ready, 0 not ready, -1 unchanged
        VideoWatched,  // the outstanding video is settled
        ItemBought,    // value: the product, whose outstanding purchase is settled
        ShareCompleted,
        OfferwallStatus,  // value: 1 available, 0 not
        OfferwallCoins,   // value: the coins
        ShowOurBigAd,
        Refused,  // reason says why; nothing is to happen
    };
    Kind kind = Kind::Refused;
    int value = 0;
    std::string reason;
};

// Reads one callback; settles the request it answers in `requests`.
Verdict Judge(std::string_view method, std::string_view text, HostRequests& requests);

}  // namespace host_callback
