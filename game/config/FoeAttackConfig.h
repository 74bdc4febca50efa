#pragma once

#include <string>
#include <vector>

namespace flankfist {

// The kinds of attack a foe keeps an attack choice for.
enum class FoeAttackType { None = 0, Normal = 1, Counter = 2 };

// One attack of a foe. Times in seconds, distances in world units.
struct FoeAttackConfig {
    float damageRange = 0;  // reach beyond the two footprints; 0 = use the move range
    std::string atkName;    // animation name; empty = the generated "atk1" name
    float speed = 0;        // movement during the attack, world units per second
    float dash = 0;
    float dashSpeed = 0;
    float dashTime = 0;
    float warningTime = 0;
    std::vector<double> holdTime;  // daze after each attack of a combo, one entry per attack
    float moveTime = 0;

    // From the "FoeAttack" row with ID `id` ("speed" in hundredths, the rest unscaled), or for
    // the rage variant from the "attack_" fields of the "FoeRage" row, which give only the name,
    // the reach and the speed. The table's first row when there is none.
    void initialize(int id, bool isRage);
};

}  // namespace flankfist
