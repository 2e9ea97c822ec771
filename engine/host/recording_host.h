#pragma once
// The host of tests: keeps every call in the order it was made and answers nothing by itself; the test
// posts the callbacks it wants, when it wants them. It can also fail every call, as a host whose class
// or method is missing does.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/host/host_bridge.h"

namespace engine {

struct HostCall {
    std::string method;       // "saveParam", "sendStatistics", ...
    std::string text;         // the string argument, "" for the integer-only calls
    std::int32_t number = 0;  // the integer argument, 0 for sendStatistics

    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public HostBridge {
  public:
    void saveParam(std::int32_t code) override;
    void sendStatistics(const std::string& event) override;
    void setCurrentLevel(std::int32_t level) override;
    void onExchange(const std::string& item, std::int32_t count) override;
    void onUse(const std::string& item, std::int32_t count) override;
    void onReward(const std::string& item, std::int32_t count) override;

    // Every call, in order.
    const std::vector<HostCall>& calls() const { return calls_; }
    // The saveParam codes, in order.
    std::vector<std::int32_t> codes() const;
    // The sendStatistics events, in order.
    std::vector<std::string> statistics() const;
    void Clear() { calls_.clear(); }

    // Queues a callback as the host would send it (delivered at the start of the next frame).
    void Inject(std::string method, std::string text) const;

    // While set, every call is recorded and then throws.
    void SetFailing(bool failing) { failing_ = failing; }

  private:
    void Record(HostCall call);

    std::vector<HostCall> calls_;
    bool failing_ = false;
};

}  // namespace engine
