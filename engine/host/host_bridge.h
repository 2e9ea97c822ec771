#pragma once
// The Android host application as the game sees it: the host class's six static methods. Every call is
// fire-and-forget; the host answers, where it answers at all, later, through one-string callbacks that
// Host queues and delivers between frames.
#include <cstdint>
#include <string>

namespace engine {

class HostBridge {
  public:
    virtual ~HostBridge() = default;

    virtual void saveParam(std::int32_t code) = 0;
    virtual void sendStatistics(const std::string& event) = 0;
    virtual void setCurrentLevel(std::int32_t level) = 0;
    virtual void onExchange(const std::string& item, std::int32_t count) = 0;
    virtual void onUse(const std::string& item, std::int32_t count) = 0;
    virtual void onReward(const std::string& item, std::int32_t count) = 0;

    // Once a frame, before the callbacks are delivered, with the seconds of the frame: a
    // host that answers after a delay posts its answers from here.
    virtual void Update(float /*seconds*/) {}
};

}  // namespace engine
