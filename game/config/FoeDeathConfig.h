#pragma once

namespace flankfist {

struct FoeDeathConfig {
    // Share of the hero's base health given back when this foe dies; 0 or less = none.
    float heathRate = 0;

    // "death_health" of the "FoeBasic" row with ID `key`.
    void initialize(int key);
};

}  // namespace flankfist
