#include "engine/core/process_reset.h"

#include <vector>

#include "engine/time/time.h"

namespace engine {
namespace process_reset {
namespace {

struct Registry {
    std::vector<std::function<void()>> models;
    std::vector<std::function<void()>> values;
};

// Made on first use, so registrations from any static initialiser find it.
Registry& TheRegistry() {
    static Registry* const registry = new Registry();
    return *registry;
}

}  // namespace

bool OnReset(std::function<void()> reset, Phase phase) {
    auto& r = TheRegistry();
    (phase == Phase::Models ? r.models : r.values).push_back(std::move(reset));
    return true;
}

}  // namespace process_reset

void ResetProcessState() {
    // The engine core's own frame clock. (The settings are the run's input, set before its scene is built:
    // the tests' main clears them before each test.)
    Time::Reset();
    auto& r = process_reset::TheRegistry();
    // A reset may register more (a model made while another is reset): walk by index.
    for (std::size_t i = 0; i < r.models.size(); ++i)
        r.models[i]();
    for (std::size_t i = 0; i < r.values.size(); ++i)
        r.values[i]();
}

}  // namespace engine
