#pragma once

#include "game/config/TableRows.h"

#include <vector>

namespace flankfist {

// One group of a wave: its foes in spawn order, one foe per spawn step, and the waits between.
struct GroupConfig {
    // `key` is the group id; `config` the group row. Each "EnemyID" entry (sign kept) becomes
    // its own one-foe step; an empty "interval" list becomes [0].
    void initialize(int key, const GroupStruct& config);

    // The number of foe entries.
    int totalEnemyCount() const;
    // Hero blows needed to defeat the group: for each foe, its table health divided by the
    // hero row's base attack (of hero `heroId`, the row at heroId - 1), rounded up. A hero attack
    // of 0 or less is a table error: each foe then counts one blow and the error is logged.
    double totalAttackCount(int heroId) const;

    std::vector<std::vector<int>> enemyGroups;
    int id = 0;
    std::vector<double> intervals{0.0};  // seconds; never empty
};

}  // namespace flankfist
