/*
 * Brings saved numbers back into their range and logs each correction, with one template behind
 * both the int and the double overload.
 */
#include "game/base/SavedLimits.h"

#include <cmath>

#include "game/base/MrgLog.h"

namespace flankfist::saved_limits {
namespace {

template <class Number>
Number Clamp(std::string_view key, Number value, Number low, Number high) {
    // Tests for being inside because NaN fails both comparisons and so goes on to be replaced;
    // testing for being outside would let it through.
    if (value >= low && value <= high) return value;
    const Number clamped = value > high ? high : low;  // NaN falls to `low`
    MrgLog::LogWarning("saved \"", std::string(key), "\" is ", value, ", outside ", low, " to ", high, "; using ",
                       clamped);
    return clamped;
}

}  // namespace

int ClampSaved(std::string_view key, int value, int low, int high) { return Clamp(key, value, low, high); }

double ClampSaved(std::string_view key, double value, double low, double high) {
    return Clamp(key, value, low, high);
}

}  // namespace flankfist::saved_limits
