#include "store/host_requests.h"

bool HostRequests::TakePurchase(int product) {
    const auto it = purchases_.find(product);
    if (it == purchases_.end()) return false;
    if (--it->second == 0) purchases_.erase(it);
    return true;
}

bool HostRequests::TakeVideo() {
    const bool requested = video_;
    video_ = false;
    return requested;
}

int HostRequests::OutstandingPurchases(int product) const {
    const auto it = purchases_.find(product);
    return it == purchases_.end() ? 0 : it->second;
}

void HostRequests::Clear() {
    purchases_.clear();
    video_ = false;
}
