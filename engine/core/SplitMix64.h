#pragma once

#include <cstdint>

namespace engine {

// splitmix64: a tiny, fast generator, specified bit for bit (unlike the standard distributions),
// so a seeded run draws the same numbers on every machine.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t state) : _state(state) {}

    // The finalising mix on its own: scatters the bits of `z` (neighbouring inputs give unrelated
    // outputs).
    static constexpr std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t Next() { return Mix(_state += 0x9E3779B97F4A7C15ULL); }
    // A number in [0, 1) with 24 bits of precision.
    float NextFloat() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }

    void Seed(std::uint64_t state) { _state = state; }

private:
    std::uint64_t _state;
};

}  // namespace engine
