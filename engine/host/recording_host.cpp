#include "engine/host/recording_host.h"

#include <stdexcept>
#include <utility>

#include "engine/host/host.h"

namespace engine {

void RecordingHost::Record(HostCall call) {
    const std::string method = call.method;
    calls_.push_back(std::move(call));
    if (failing_) throw std::runtime_error("the host has no method " + method);
}

void RecordingHost::saveParam(std::int32_t code) {
    Record({"saveParam", "", code});
}
void RecordingHost::sendStatistics(const std::string& event) {
    Record({"sendStatistics", event, 0});
}
void RecordingHost::setCurrentLevel(std::int32_t level) {
    Record({"setCurrentLevel", "", level});
}
void RecordingHost::onExchange(const std::string& item, std::int32_t count) {
    Record({"onExchange", item, count});
}
void RecordingHost::onUse(const std::string& item, std::int32_t count) {
    Record({"onUse", item, count});
}
void RecordingHost::onReward(const std::string& item, std::int32_t count) {
    Record({"onReward", item, count});
}

std::vector<std::int32_t> RecordingHost::codes() const {
    std::vector<std::int32_t> codes;
    for (const HostCall& call : calls_)
        if (call.method == "saveParam") codes.push_back(call.number);
    return codes;
}

std::vector<std::string> RecordingHost::statistics() const {
    std::vector<std::string> events;
    for (const HostCall& call : calls_)
        if (call.method == "sendStatistics") events.push_back(call.text);
    return events;
}

void RecordingHost::Inject(std::string method, std::string text) const {
    Host::Post(std::move(method), std::move(text));
}

}  // namespace engine
