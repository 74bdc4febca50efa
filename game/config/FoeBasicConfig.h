#pragma once

#include "engine/core/Math.h"

#include <string>

namespace flankfist {

// A foe's basic values, from its "FoeBasic" row.
struct FoeBasicConfig {
    int category = 0;   // 2 = chained (combo) attacks
    int target = 0;     // 0 = nearest blocking foe in front, else the hero; 1 = the hero; other = none
    std::string className;
    int character = 0;  // actor template number: prefab Enemy_<character>
    engine::Vec2 size;  // footprint, world units
    double health = 0;  // before the stage's multipliers
    double attack = 0;
    double defense = 0;
    bool ignoreContactFoe = false;  // other foes do not queue behind it
    bool unstunned = false;
    bool unhitback = false;
    bool unhitfly = false;
    std::string categoryString;
    std::string characterString;

    // From the row with ID `key`, or the table's first row when there is none.
    void initialize(int key);
};

}  // namespace flankfist
