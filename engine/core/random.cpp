#include "engine/core/random.h"

#include <algorithm>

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
    double t = static_cast<double>(r) / static_cast<double>(kSteps);
    // In double, and clamped: in float, a + (b - a) * 1 can round past b.
    double v = a + (static_cast<double>(b) - a) * t;
    return std::clamp(static_cast<float>(v), std::min(a, b), std::max(a, b));
}

Random& Random::Global() {
    static Random global(std::random_device{}());
    return global;
}

}  // namespace engine
