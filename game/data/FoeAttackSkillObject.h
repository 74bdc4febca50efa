#pragma once

#include "game/config/FoeAttackConfig.h"

namespace flankfist {

class FoeData;

// One kind of attack of a foe (its normal attack, its counter-attack): which attack configuration
// it uses and how far it reaches. Owned by its FoeData; `attackConfig` points into the FoeData's
// own configuration.
class FoeAttackSkillObject {
public:
    explicit FoeAttackSkillObject(FoeData& foeData);

    int nextIndex() const { return _nextIndex; }
    // Chooses attack `index` (from the rage attacks while the foe rages), falling back to the
    // foe's default attack when it has no attack `index`. The reach is that attack's
    // damageRange, or the foe's current move range when the attack's is zero.
    void setNextIndex(int index);

    FoeData& foeData() const { return *_foeData; }
    const FoeAttackConfig& attackConfig() const { return *_attackConfig; }
    float damageRange() const { return _damageRange; }

private:
    FoeData* _foeData;
    const FoeAttackConfig* _attackConfig;
    float _damageRange = 0;
    int _nextIndex = 0;
};

}  // namespace flankfist
