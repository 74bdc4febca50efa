/*
 * Builds one foe's configuration by handing the same id to each part, then answers lookups from
 * the resulting maps. The getters return references or pointers into this object, so a later
 * initialize can leave them dangling.
 */
#include "game/config/FoeConfig.h"

namespace flankfist {

void FoeConfig::initialize(int key) {
    id = key;
    basic.initialize(key);

    // Emptying the maps first keeps entries of an earlier key from surviving when the object is
    // initialized again.
    moveConfigs.clear();
    rageMoveConfigs.clear();
    moveConfigs[key].initialize(key, false);
    rageMoveConfigs[key].initialize(key, true);
    moveConfig = moveConfigs[key];

    attackConfigs.clear();
    rageAttackConfigs.clear();
    attackConfigs[key].initialize(key, false);
    rageAttackConfigs[key].initialize(key, true);
    attackConfig = attackConfigs[key];

    shieldConfigs.clear();
    shieldConfigs[1].initialize(key);
    death.initialize(key);
    skeleton.initialize(key);
    rage.initialize(key);
    hurt.initialize(key);
    counter.initialize(key);
}

const FoeMoveConfig& FoeConfig::getMoveConfig(int stage, bool isRage) const {
    const auto& configs = isRage ? rageMoveConfigs : moveConfigs;
    const auto found = configs.find(stage);
    // The fallback is the normal movement even when isRage is true, since moveConfig is a copy of
    // the normal entry.
    return found != configs.end() ? found->second : moveConfig;
}

const FoeAttackConfig& FoeConfig::getAttackConfig(int /*stage*/, int index, bool isRage) const {
    const auto& configs = isRage ? rageAttackConfigs : attackConfigs;
    const auto found = configs.find(index);
    return found != configs.end() ? found->second : attackConfig;
}

const FoeShieldConfig* FoeConfig::getShieldConfig(int stage) const {
    const auto found = shieldConfigs.find(stage);
    return found != shieldConfigs.end() ? &found->second : nullptr;
}

}  // namespace flankfist
