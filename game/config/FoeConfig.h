#pragma once

#include "game/config/FoeAttackConfig.h"
#include "game/config/FoeBasicConfig.h"
#include "game/config/FoeCounterConfig.h"
#include "game/config/FoeDeathConfig.h"
#include "game/config/FoeHurtConfig.h"
#include "game/config/FoeMoveConfig.h"
#include "game/config/FoeRageConfig.h"
#include "game/config/FoeShieldConfig.h"
#include "game/config/FoeSkeletonConfig.h"

#include <map>

namespace flankfist {

// Everything the foe tables say about one foe id, gathered from its five rows. Built fresh for
// each spawn (and for each wave timing estimate) from the loaded tables; a copy is independent.
class FoeConfig {
public:
    // Builds every part for foe `key`, each from its own row: id, basic, the normal and rage
    // movement, the normal and rage attack, the shield (kept under 1), death, skeleton, rage,
    // hurt, counter.
    void initialize(int key);

    // The movement under `stage` in the rage or normal map, else the default movement.
    const FoeMoveConfig& getMoveConfig(int stage, bool isRage) const;
    // The attack under `index` in the rage or normal map, else the default attack. `stage` is
    // not used. Only the foe's own id is in the maps.
    const FoeAttackConfig& getAttackConfig(int stage, int index, bool isRage) const;
    // The shield under `stage`, or null. Only stage 1 has one.
    const FoeShieldConfig* getShieldConfig(int stage) const;

    FoeBasicConfig basic;
    int id = 0;
    std::map<int, FoeMoveConfig> moveConfigs;
    std::map<int, FoeMoveConfig> rageMoveConfigs;
    std::map<int, FoeAttackConfig> attackConfigs;
    std::map<int, FoeAttackConfig> rageAttackConfigs;
    FoeSkeletonConfig skeleton;
    std::map<int, FoeShieldConfig> shieldConfigs;
    FoeDeathConfig death;
    FoeHurtConfig hurt;
    FoeCounterConfig counter;
    FoeRageConfig rage;
    FoeMoveConfig moveConfig;      // the default movement: the normal entry
    FoeAttackConfig attackConfig;  // the default attack: the normal entry
};

}  // namespace flankfist
