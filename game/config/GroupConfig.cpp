/*
 * Turns a group's table row into one-foe spawn steps and sums over those steps. initialize must
 * come first, since both totals walk the enemyGroups it fills.
 */
#include "game/config/GroupConfig.h"

#include "game/config/FoeBasicConfig.h"
#include "game/config/GameJson.h"
#include "game/config/Mathd.h"
#include "game/config/TableLookup.h"

#include "game/base/MrgLog.h"

#include <cstdlib>

namespace flankfist {

void GroupConfig::initialize(int key, const GroupStruct& config) {
    id = key;
    enemyGroups.clear();
    for (const int entry : config.EnemyID) enemyGroups.push_back({entry});
    intervals = config.interval;
    if (intervals.empty()) intervals.push_back(0.0);
}

int GroupConfig::totalEnemyCount() const {
    int count = 0;
    for (const auto& step : enemyGroups) count += static_cast<int>(step.size());
    return count;
}

double GroupConfig::totalAttackCount(int heroId) const {
    // An id below 1 becomes size(), one past the last row, so RowAt gets an out-of-range position
    // rather than a negative number wrapped to a huge one.
    const std::size_t position = heroId >= 1 ? static_cast<std::size_t>(heroId - 1) : GameJson::HeroJson.size();
    const double heroAttack = RowAt(GameJson::HeroJson, position).Attack;
    if (!(heroAttack > 0)) {
        MrgLog::LogError("Hero.json: \"Attack\" of hero " + std::to_string(heroId) +
                           " must be positive to time the waves; counting one blow per foe");
    }
    double total = 0;
    for (const auto& step : enemyGroups) {
        for (const int entry : step) {
            // Written as a negation so that a NaN attack also counts one blow per foe.
            if (!(heroAttack > 0)) {
                total += 1;
                continue;
            }
            FoeBasicConfig basic;
            // The sign is dropped for the lookup: entry -3 reads foe 3. Health 25 against attack
            // 10 then adds 3 blows.
            basic.initialize(std::abs(entry));
            total += Mathd::Ceil(basic.health / heroAttack);
        }
    }
    return total;
}

}  // namespace flankfist
