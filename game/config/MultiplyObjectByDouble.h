#pragma once

#include <string>
#include <utility>
#include <vector>

namespace flankfist {

// A base value with named modifiers, all added (mode ADD) or all multiplied (mode MULTIPLY) onto
// it; `result` is worked out again after every change. Any other mode leaves `result` at the
// base. Modifiers are applied in the order their keys were first set.
class MultiplyObjectByDouble {
public:
    static constexpr int ADD = 5;
    static constexpr int MULTIPLY = 6;

    MultiplyObjectByDouble(double baseValue, int calculate);

    // Stores `value` under `key`, or adds it to the key's current value when `byAdd`.
    void set(const std::string& key, double value, bool byAdd = false);
    // The stored value, 0 for a key never set.
    double get(const std::string& key) const;
    void clear();

    double result = 0;

private:
    void reset();

    std::vector<std::pair<std::string, double>> _ps;
    double _baseValue;
    int _calculate;
};

}  // namespace flankfist
