#pragma once
// A seedable random source with the game's two draw rules: a whole-number draw over a..b never returns b;
// a real draw over a..b may return either end.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // a, a+1, ..., b-1; a when b <= a.
    int Range(int a, int b);
    // A value between a and b, both ends included (either order).
    float Range(float a, float b);
    // A value in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The source shared by the game; tests seed it.
    static Random& Global();

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
