/*
 * Plays the host's side of the game's message codes without blocking. A code given to saveParam is
 * matched against the protocol and its answer put in a timed list; Update advances the clock and
 * moves the answers that are due to Host's queue, which delivers them to the game's receiver.
 * Purchases are also counted per product from the request until their answer is posted. The
 * remaining calls of the bridge are only logged.
 */
#include "engine/host/desktop_host.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/host/host.h"

namespace engine {
namespace {

constexpr int kMaxDelayMs = 60'000;

}  // namespace

DesktopHost::Options DesktopHost::OptionsFromSettings() {
    Options options;
    const std::string behaviour = Settings::Get("host_behaviour", "answer");
    if (behaviour == "refuse") {
        options.answer = false;
    } else if (behaviour != "answer") {
        log::Error("host_behaviour must be answer or refuse, not \"{}\"; the host answers", behaviour);
    }
    // The fallback of 1000 ms equals the default of 1.0 s in Options, so a refused value and a
    // missing one end the same way.
    const int delayMs = Settings::GetInt("host_answer_delay_ms", 1000);
    if (delayMs < 0 || delayMs > kMaxDelayMs) {
        log::Error("host_answer_delay_ms must be 0 to {}, not {}; 1000 it is", kMaxDelayMs, delayMs);
    } else {
        options.answerDelaySeconds = static_cast<float>(delayMs) / 1000.0f;
    }
    const int coins = Settings::GetInt("host_offerwall_coins", options.offerwallCoins);
    if (coins < 0) {
        log::Error("host_offerwall_coins must not be negative, not {}; {} it is", coins,
                   options.offerwallCoins);
    } else {
        options.offerwallCoins = coins;
    }
    return options;
}

std::unique_ptr<DesktopHost> DesktopHost::FromSettings(HostProtocol protocol) {
    return std::make_unique<DesktopHost>(std::move(protocol), OptionsFromSettings());
}

DesktopHost::DesktopHost(HostProtocol protocol, Options options)
    : protocol_(std::move(protocol)), options_(options) {
    log::Info("host: desktop stand-in, {} (answers after {} s)", options_.answer ? "answering" : "refusing",
              options_.answerDelaySeconds);
    // Posted straight to Host's queue without the answer delay. The queue does not depend on an
    // installed bridge, so this works while the host is still being constructed.
    const char* ready = options_.answer ? "1" : "0";
    if (!protocol_.videoReady.empty()) Host::Post(protocol_.videoReady, ready);
    if (!protocol_.offerwallStatus.empty()) Host::Post(protocol_.offerwallStatus, ready);
}

bool DesktopHost::IsPurchase(std::int32_t code) const {
    // Computed in 64 bits, since a code far from productBase could overflow 32. With the
    // protocol's default range, 1 to 0, no code is a purchase.
    const std::int64_t product = static_cast<std::int64_t>(code) - protocol_.productBase;
    return product >= protocol_.firstProduct && product <= protocol_.lastProduct;
}

void DesktopHost::Later(std::string method, std::string text, std::optional<std::int32_t> product) {
    // An empty method name means the protocol has no such callback, so nothing is queued.
    if (method.empty()) return;
    // The time is absolute on the clock that Update advances: asked at 3.0 with a delay of 1.5,
    // the answer is due at 4.5.
    answers_.push_back({now_ + options_.answerDelaySeconds, std::move(method), std::move(text), product});
}

void DesktopHost::saveParam(std::int32_t code) {
    const std::string name = protocol_.Describe(code);
    log::Info("host: saveParam({}){}{}", code, name.empty() ? "" : " ", name);

    if (IsPurchase(code)) {
        const std::int32_t product = code - protocol_.productBase;
        if (!options_.answer) {
            log::Info("host: purchase of product {} cancelled", product);
            return;
        }
        // A count and not a flag, because the same product can be asked for again before its first
        // answer is out.
        ++pendingProducts_[product];
        Later(protocol_.itemBought, std::to_string(product), product);
        return;
    }
    // The codes are optional, and an unset one equals no code, so its branch is never taken.
    if (code == protocol_.videoCode) {
        if (!options_.answer) {
            log::Info("host: no video to show");
            return;
        }
        // Both are due at the same moment and leave in this order, so the game hears that the
        // video was watched before it hears that another is ready.
        Later(protocol_.videoWatched, "");
        Later(protocol_.videoReady, "1");
        return;
    }
    if (code == protocol_.shareCode) {
        Later(protocol_.shareCompleted, "");
        return;
    }
    if (code == protocol_.offerwallCode) {
        if (options_.answer) Later(protocol_.offerwallCoinsGot, std::to_string(options_.offerwallCoins));
        return;
    }
    if (code == protocol_.exitDialogCode) {
        log::Info("host: exit dialog answered yes; quitting");
        Host::RequestQuit();
    }
}

void DesktopHost::sendStatistics(const std::string& event) {
    log::Info("host: sendStatistics(\"{}\")", event);
}

void DesktopHost::setCurrentLevel(std::int32_t level) {
    log::Info("host: setCurrentLevel({})", level);
}

void DesktopHost::onExchange(const std::string& item, std::int32_t count) {
    log::Info("host: onExchange(\"{}\", {})", item, count);
}

void DesktopHost::onUse(const std::string& item, std::int32_t count) {
    log::Info("host: onUse(\"{}\", {})", item, count);
}

void DesktopHost::onReward(const std::string& item, std::int32_t count) {
    log::Info("host: onReward(\"{}\", {})", item, count);
}

void DesktopHost::Update(float seconds) {
    // A negative frame time counts as zero, so the clock never runs backwards.
    now_ += std::max(seconds, 0.0f);
    // In the order they were asked, those whose time has come.
    auto due = std::stable_partition(answers_.begin(), answers_.end(),
                                     [this](const Answer& a) { return a.at > now_; });
    // Taken out of the list before anything is posted. With now_ at 2.0 and answers due at 1.5,
    // 2.5 and 2.0, the one at 2.5 stays and the other two go out in that order.
    std::vector<Answer> ready(std::make_move_iterator(due), std::make_move_iterator(answers_.end()));
    answers_.erase(due, answers_.end());
    for (Answer& answer : ready) {
        if (answer.product) {
            auto pending = pendingProducts_.find(*answer.product);
            if (pending == pendingProducts_.end()) continue;
            // An entry is erased when its count reaches zero, so pendingProducts() holds only
            // products still waiting.
            if (--pending->second == 0) pendingProducts_.erase(pending);
        }
        log::Info("host: answers {}(\"{}\")", answer.method, answer.text);
        Host::Post(std::move(answer.method), std::move(answer.text));
    }
}

}  // namespace engine
