#pragma once
// The generator's own random source: splitmix64, so a seed gives the same levels on every platform and
// standard library (the standard distributions are not specified bit for bit).
#include <cstdint>

namespace levelgen {

class PlanRandom {
  public:
    explicit PlanRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // A whole number in [lo, hi); lo when the range is empty.
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo));
    }
    // True with the chance percent / 100.
    bool Chance(int percent) { return Range(0, 100) < percent; }

  private:
    std::uint64_t state_;
};

}  // namespace levelgen
