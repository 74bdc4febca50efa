#pragma once

#include <vector>

namespace flankfist {

// How a foe walks and paces its attacks. World units and seconds; the table gives hundredths.
struct FoeMoveConfig {
    float range = 0;        // stands and waits to attack within this distance to its target
    float attackRange = 0;  // the cooldown runs while walking within this distance
    float gap = 0;          // stops walking at this distance
    float speed = 0;        // world units per second
    std::vector<double> cooldown{0.0};  // seconds between attacks, used in turn; never empty

    // From the "FoeMove" row with ID `id`, or for the rage variant from the "move_" fields of
    // the "FoeRage" row; the table's first row when there is none. An empty cooldown list
    // becomes [0].
    void initialize(int id, bool isRage);
};

}  // namespace flankfist
