#pragma once

#include <string_view>

// The ranges the saved progress can hold. The table checker keeps the tables inside them (a
// campaign with more chapters than UnLockLevelID may name is refused), the loader clamps a save
// edited or damaged outside them, and every counter of saved progress saturates at its top
// instead of wrapping. docs/TABLES.md lists the same numbers; change them together.
namespace flankfist::saved_limits {

inline constexpr int MAX_CHAPTERS = 999;
inline constexpr int MAX_STAGES_PER_CHAPTER = 999;
inline constexpr int MAX_UPGRADE_LEVELS = 999;
// Gold is kept as a double; whole coins stay exact far beyond this.
inline constexpr double MAX_GOLD = 1e12;

// `value` within [low, high]; a value outside is logged as a warning naming the saved `key`.
int ClampSaved(std::string_view key, int value, int low, int high);
double ClampSaved(std::string_view key, double value, double low, double high);

// ++counter, stopping at `high`.
inline void SaturatingIncrement(int& counter, int high) {
    if (counter < high) ++counter;
}

}  // namespace flankfist::saved_limits
