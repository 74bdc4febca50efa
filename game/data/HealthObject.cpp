/*
 * Works out a single blow or heal between two units. A positive change is a heal and passes
 * through untouched; zero or less is treated as a blow, which consults the attacker's hooks and
 * the target's invincibility, defence and reduction. The result is only stored here, for
 * HealthData::changeHealth to apply afterwards.
 */
#include "game/data/HealthObject.h"

#include "game/config/Mathd.h"
#include "game/config/ObjectConvert.h"
#include "game/data/CombatUnit.h"
#include "game/data/HealthData.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

std::string ChangeText(double value) {
    // Rounding is upwards, so -2.3 reads "-2" and -0.4 reads "0".
    const double ceiling = Mathd::Ceil(value);
    if (ceiling < 0) return "-" + ObjectConvert::toMPLString(-ceiling);
    return ObjectConvert::toMPLString(ceiling == 0 ? 0.0 : ceiling);  // no "-0" for a ceiling of -0.0
}

}  // namespace

HealthObject::HealthObject(CombatUnit* sourceUnit, CombatUnit& targetUnit, double change, int source,
                           int sourceParam, bool triggerAnime, bool triggerSound)
    : triggerAnime(triggerAnime),
      triggerSound(triggerSound),
      _sourceUnit(sourceUnit),
      _targetUnit(&targetUnit),
      _change(change),
      _source(source),
      _sourceParam(sourceParam) {
    // Facing is sampled once, at construction; a target that turns later does not alter it.
    if (_sourceUnit != nullptr) _isBackDamage = _targetUnit->isBackToTarget(*_sourceUnit);
}

HealthData* HealthObject::sourceData() const { return _sourceUnit != nullptr ? _sourceUnit->GetUnitData() : nullptr; }

HealthData* HealthObject::targetData() const { return _targetUnit->GetUnitData(); }

void HealthObject::changeHealth() {
    if (_change > 0) {
        // A heal: defence, invincibility and the attacker's hooks do not apply.
        _realChange = _change;
        return;
    }
    _benumb = false;
    _critical = false;
    // A blow may have no source unit, or one without health data yet; the hooks are then skipped.
    if (HealthData* attacker = sourceData()) {
        _benumb = attacker->triggerBenumb();
        _killImmediately = attacker->triggerKillImmediately();
        if (_killImmediately) attacker->triggerStatKillImmediately();
    }
    double requested = _change;
    double defense = 0;
    double reduceDamage = 0;
    if (HealthData* target = targetData()) {
        if (target->invincible()) {
            target->triggerStatInvincibleDefense();
            MrgLog::Log("blow on an invincible unit ignored, change ", _change);
            requested = 0;
        }
        // Damage is negative, so defence is added: a change of -10 against defence 3, with no
        // reduction, gives -7, while defence 12 gives 2, which the cap below turns into 0.
        defense = target->defense();
        reduceDamage = target->reduceDamage();
    }
    // Never a heal: defence at least as large as the attack leaves a blow of 0.
    const double real = Mathd::Min(0.0, requested + defense + reduceDamage);
    _realAttack = real;
    _realChange = real;
}

bool HealthObject::isDamage() const { return Mathd::isZero(_realChange); }

std::string HealthObject::realAttackString() const { return ChangeText(_realAttack); }

std::string HealthObject::realChangeString() const { return ChangeText(_realChange); }

}  // namespace flankfist
