#pragma once
// The host of a desktop run, standing in for the Android application as a store and an ad network
// would: at start it reports a video ready and the offerwall open; a video request comes back watched
// and a purchase bought after a short delay; a share completes; the offerwall pays some coins; the exit
// dialog quits. Every call and message code goes to the log. Told to refuse, it has no video, no
// offerwall, and cancels every purchase (nothing comes back, as when the player closes the store), so the
// game's roads for "not ready" and "cancelled" can be played too.
//
// It never blocks a frame: answers wait in its own list until their time and then go through Host's
// callback queue.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host_bridge.h"
#include "engine/host/host_protocol.h"

namespace engine {

class DesktopHost : public HostBridge {
  public:
    struct Options {
        bool answer = true;  // false: refuse
        float answerDelaySeconds = 1.0f;
        int offerwallCoins = 100;
    };

    // The settings "host_behaviour" (answer or refuse), "host_answer_delay_ms" and
    // "host_offerwall_coins"; a bad value is logged and the default kept.
    static Options OptionsFromSettings();
    static std::unique_ptr<DesktopHost> FromSettings(HostProtocol protocol);

    DesktopHost(HostProtocol protocol, Options options);

    void saveParam(std::int32_t code) override;
    void sendStatistics(const std::string& event) override;
    void setCurrentLevel(std::int32_t level) override;
    void onExchange(const std::string& item, std::int32_t count) override;
    void onUse(const std::string& item, std::int32_t count) override;
    void onReward(const std::string& item, std::int32_t count) override;
    void Update(float seconds) override;

    // Purchases asked for and not answered yet, by product.
    const std::map<std::int32_t, int>& pendingProducts() const { return pendingProducts_; }

  private:
    struct Answer {
        double at;
        std::string method;
        std::string text;
        std::optional<std::int32_t> product;  // a purchase answer: the pending product it settles
    };

    void Later(std::string method, std::string text, std::optional<std::int32_t> product = std::nullopt);
    bool IsPurchase(std::int32_t code) const;

    HostProtocol protocol_;
    Options options_;
    double now_ = 0;
    std::vector<Answer> answers_;
    std::map<std::int32_t, int> pendingProducts_;
};

}  // namespace engine
