#pragma once

#include "game/config/GroupConfig.h"
#include "game/config/TableRows.h"

#include <vector>

namespace flankfist {

struct WaveConfig {
    // `key` is the wave id; `config` the wave row. One GroupConfig per "GroupID" entry, in
    // order, each built from the group row with id |entry| (the first group row when none).
    void initialize(int key, const WaveStruct& config);

    int totalEnemyCount() const;
    double totalEnemyAttackCount(int heroId) const;

    int id = 0;
    std::vector<int> groups;  // signs kept: a negative entry flips its foes' sides
    float attackTime = 0;     // seconds allowed per hero blow when spacing the groups
    std::vector<GroupConfig> groupConfigs;
};

}  // namespace flankfist
