#pragma once

#include "engine/core/Math.h"

namespace flankfist {

// The hero's static configuration, from one row of the "Hero" table. The combat code reads
// attack, health and attackRange; the other values are kept for the hero's abilities.
class HeroConfig {
public:
    static constexpr float DirectionFaceLeft = -1.0f;
    static constexpr float DirectionFaceRight = 1.0f;

    // Fills every field from the hero row at position HeroID - 1. A HeroID outside the table
    // is a configuration error: the first row is used and the error logged.
    void initialize(int HeroID);

    engine::Vec2 size;         // footprint, world units ("Size" in hundredths)
    double health = 0;         // base health
    double attack = 0;         // base attack
    float attackRange = 0;     // a foe this near may become the target, world units
    float skillEnergy = 0;
    float bloodyAttack = 0;
    int criticalAttackCount = 0;
    float vampireRate = 0;
    float vampireHealth = 0;
    int id = 0;
    int vampireAttackCount = 0;
};

}  // namespace flankfist
