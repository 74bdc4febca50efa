#pragma once

#include <cstdint>

namespace engine {

// Small seeded generator for shake paths (SplitMix64). Same seed, same draws, on every platform:
// the standard distributions are not specified bit for bit, this is.
class ShakeRandom {
public:
    explicit ShakeRandom(std::uint64_t seed) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    // Uniform in [0, 1).
    float Next01() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
    }

    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }

private:
    std::uint64_t _state;
};

}  // namespace engine
