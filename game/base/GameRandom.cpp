/*
 * Keeps one generator for the whole process; until Seed is called, it starts from the same fixed
 * seed in each run.
 */
#include "game/base/GameRandom.h"

#include "engine/core/SplitMix64.h"

namespace flankfist {
namespace {

engine::SplitMix64 g_random(0x5EEDF1A4C0FFEEULL);

std::uint64_t Next() { return g_random.Next(); }

}  // namespace

void GameRandom::Seed(std::uint64_t seed) { g_random.Seed(seed); }

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits before subtracting, so the difference cannot overflow an int. Range(3, 7)
    // has a span of 4 and gives 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Next() % span);
}

}  // namespace flankfist
