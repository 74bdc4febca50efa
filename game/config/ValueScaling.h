#pragma once

#include "game/base/MrgLog.h"

#include "engine/core/Math.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// How raw table values become configuration values. Kept in one place because every foe and
// hero part applies the same three rules.
namespace flankfist {

// A length or speed given in hundredths of a world unit, in single precision: 250 -> 2.5f.
inline float Hundredths(double value) { return static_cast<float>(value) / 100.0f; }

// A count stored as a number, truncated towards zero: 2.9 -> 2, -2.9 -> -2. Values beyond the
// int range clamp to it; not-a-number gives 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

// Table flags are integers, true only for exactly 1.
inline bool IsFlagSet(int value) { return value == 1; }

// A footprint [width, height] in hundredths. A list with fewer than two entries is a table
// error (the checker reports it): the missing sides read as 0 and the error is logged.
inline engine::Vec2 SizeFromHundredths(const std::vector<int>& size, const std::string& table, int id) {
    if (size.size() < 2) {
        MrgLog::LogError(table + ".json row with ID " + std::to_string(id) + ": size needs two entries, has " +
                           std::to_string(size.size()) + "; missing sides read as 0");
    }
    return {size.size() > 0 ? Hundredths(size[0]) : 0.0f, size.size() > 1 ? Hundredths(size[1]) : 0.0f};
}

}  // namespace flankfist
