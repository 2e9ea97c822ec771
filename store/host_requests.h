#pragma once
// The requests of ours the host may answer: purchases by product and the one rewarded video. A confirmed
// purchase or a watched video is honoured only when it settles one of these, so a callback the host
// repeats, or sends unasked, grants nothing. Plain data: the callback checks use it without a scene.
#include <map>

class HostRequests {
  public:
    void AskPurchase(int product) { ++purchases_[product]; }
    void AskVideo() { video_ = true; }

    // Settles one outstanding purchase of the product; false when there is none.
    bool TakePurchase(int product);
    // Settles the outstanding video; false when none was asked for.
    bool TakeVideo();

    int OutstandingPurchases(int product) const;
    bool VideoRequested() const { return video_; }
    void Clear();

  private:
    std::map<int, int> purchases_;  // product -> asked for and not granted yet
    bool video_ = false;
};
