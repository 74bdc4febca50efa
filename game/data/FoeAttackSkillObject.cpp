/*
 * Resolves an attack index against the foe's rage state at that moment and caches the outcome, so
 * a change of rage needs another setNextIndex to show.
 */
#include "game/data/FoeAttackSkillObject.h"

#include "game/data/FoeData.h"

namespace flankfist {

FoeAttackSkillObject::FoeAttackSkillObject(FoeData& foeData)
    : _foeData(&foeData), _attackConfig(&foeData.config.attackConfig) {}

void FoeAttackSkillObject::setNextIndex(int index) {
    _nextIndex = index;
    _attackConfig = &_foeData->config.getAttackConfig(_foeData->id, index, _foeData->isRage);
    _damageRange = _attackConfig->damageRange != 0 ? _attackConfig->damageRange : _foeData->moveConfig().range;
}

}  // namespace flankfist
