#pragma once

#include "game/config/LooseValue.h"

namespace flankfist {

// Melee handling of a weapon, read from loose parameters (the melee table itself is read by
// the hero manager directly).
struct WeaponMeleeConfig {
    float moveSpeed = 0;
    float attackStrength = 0;
    float range = 0;
    float moveGap = 0;

    // Reads "moveSpeed", "moveGap", "attackStrength" and "range"; a missing key leaves 0.
    void initialize(const LooseMapRef& parameters);
};

}  // namespace flankfist
