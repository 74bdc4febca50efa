/*
 * Expands a wave row into one GroupConfig per entry and answers both totals by summing over those
 * groups. An empty group list gives totals of 0.
 */
#include "game/config/WaveConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"

#include <cstdlib>

namespace flankfist {

void WaveConfig::initialize(int key, const WaveStruct& config) {
    id = key;
    groups = config.GroupID;
    attackTime = static_cast<float>(config.attackTime);
    groupConfigs.clear();
    for (const int entry : groups) {
        // The sign only chooses sides, so an entry of -12 looks up row 12 while `groups` still
        // holds -12.
        const int groupId = std::abs(entry);
        GroupConfig group;
        group.initialize(groupId, RowById(GameJson::GroupJson, groupId));
        groupConfigs.push_back(std::move(group));
    }
}

int WaveConfig::totalEnemyCount() const {
    int count = 0;
    for (const GroupConfig& group : groupConfigs) count += group.totalEnemyCount();
    return count;
}

double WaveConfig::totalEnemyAttackCount(int heroId) const {
    double count = 0;
    for (const GroupConfig& group : groupConfigs) count += group.totalAttackCount(heroId);
    return count;
}

}  // namespace flankfist
