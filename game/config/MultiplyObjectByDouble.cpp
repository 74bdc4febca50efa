/*
 * Keeps named modifiers in a list and folds them over the base value into `result`. Each change
 * ends in reset, which starts again from the base, so replacing a modifier never requires undoing
 * its old effect.
 */
#include "game/config/MultiplyObjectByDouble.h"

#include <algorithm>

namespace flankfist {

MultiplyObjectByDouble::MultiplyObjectByDouble(double baseValue, int calculate)
    : _baseValue(baseValue), _calculate(calculate) {
    reset();
}

void MultiplyObjectByDouble::set(const std::string& key, double value, bool byAdd) {
    const auto found = std::find_if(_ps.begin(), _ps.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == _ps.end()) {
        // A new key stores `value` as it is, even with byAdd.
        _ps.emplace_back(key, value);
    } else {
        found->second = byAdd ? found->second + value : value;
    }
    reset();
}

double MultiplyObjectByDouble::get(const std::string& key) const {
    const auto found = std::find_if(_ps.begin(), _ps.end(), [&](const auto& entry) { return entry.first == key; });
    // An unset key reads 0 in MULTIPLY mode too, where the neutral factor would be 1.
    return found == _ps.end() ? 0.0 : found->second;
}

void MultiplyObjectByDouble::clear() {
    _ps.clear();
    reset();
}

void MultiplyObjectByDouble::reset() {
    result = _baseValue;
    for (const auto& [key, value] : _ps) {
        if (_calculate == ADD) result += value;
        else if (_calculate == MULTIPLY) result *= value;
    }
}

}  // namespace flankfist
