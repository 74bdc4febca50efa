#include "game/shell/GameRandom.h"

namespace flankfist {
namespace {

// splitmix64: tiny, fast, and specified bit for bit, unlike the standard distributions.
std::uint64_t g_state = 0x5EEDF1A4C0FFEEULL;

std::uint64_t Next() {
    std::uint64_t z = (g_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void GameRandom::Seed(std::uint64_t seed) { g_state = seed; }

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Next() % span);
}

}  // namespace flankfist
