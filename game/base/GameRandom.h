#pragma once

#include <cstdint>

namespace flankfist {

// The game's one source of chance (which swing sound plays, …). Seeded, so a headless run with
// the same inputs and seed always draws the same numbers. Main thread only.
class GameRandom {
public:
    static void Seed(std::uint64_t seed);
    // An integer from `minInclusive` up to but excluding `maxExclusive`; minInclusive when the
    // range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace flankfist
