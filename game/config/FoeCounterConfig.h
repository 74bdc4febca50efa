#pragma once

#include <optional>

namespace flankfist {

// Bits of FoeCounterConfig::option. Every counter config has None; Count is added when the foe
// counter-attacks after a number of blows.
enum class FoeCounterOption : int { None = 1, Count = 2 };

struct FoeCounterCountConfig {
    int count = 0;   // hero blows that trigger the counter-attack
    int attack = 0;  // attack index used for the counter-attack

    // "counter_count" and "counter_attack" of the "FoeBasic" row, truncated towards zero.
    void initialize(int key);
};

struct FoeCounterConfig {
    std::optional<FoeCounterCountConfig> count;
    int option = static_cast<int>(FoeCounterOption::None);

    bool HasOption(FoeCounterOption bit) const { return (option & static_cast<int>(bit)) != 0; }

    // From the "FoeBasic" row with ID `key`: no counter when both "counter_count" and
    // "counter_attack" are 0 or less; otherwise a count part and option None | Count (3).
    void initialize(int key);
};

}  // namespace flankfist
