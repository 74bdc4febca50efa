/*
 * Puts the hero's combat values back to their starting state, either wholly with a refill of
 * health or only the maximum health and ability switches.
 */
#include "game/data/HeroData.h"

#include <utility>

namespace flankfist {

HeroData::HeroData(HeroConfig config) : _config(std::move(config)) {}

void HeroData::resetAbilities() {
    _hasBack = false;
    _hasChargeAttack = false;
    _vampirePowerupRate = 0;
    _invinciblePowerupTime = 0;
    // The rates restart at 1, though their field initialisers are 0, so they hold 0 until a first
    // reset.
    _backMoveRate = 1;
    _backAtkRate = 1;
    _attackRate = 1;
}

void HeroData::reset(double hp) {
    setBaseHealth(hp);
    setMaxHealth(hp);
    _totalEnemyHealth = 0;
    _vampireAttackCount = 0;
    _triggerVampireCount = 0;
    resetAbilities();
    _originLevel = 1;
    _originExp = 0;
    _comboCount = 0;
    _midas = false;
    _benumbBook = false;
    setInvincibleDefenseCount(0);
    setTriggerCriticalCount(0);
    setTriggerKillImmediatelyCount(0);
    setTriggerDodgeCount(0);
    _midasGoldCount = 0;
    _triggerHurtCount = 0;
    // Last, so that whoever hears the health change finds the tallies already cleared.
    revive();
}

void HeroData::resetBase(double hp) {
    setMaxHealth(hp);
    resetAbilities();
}

}  // namespace flankfist
