#include "engine/core/random.h"

namespace engine {

int Random::Range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<long long> d(a, static_cast<long long>(b) - 1);
    return static_cast<int>(d(engine_));
}

float Random::Range(float a, float b) {
    // 24 random bits over 0..2^24 inclusive, so that both ends can come up.
    constexpr std::uint64_t kSteps = 1u << 24;
    std::uint64_t r = engine_() % (kSteps + 1);
    float t = static_cast<float>(r) / static_cast<float>(kSteps);
    return a + (b - a) * t;
}

Random& Random::Global() {
    static Random global(std::random_device{}());
    return global;
}

}  // namespace engine
