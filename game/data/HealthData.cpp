/*
 * Applies changes to a unit's health and reports them through events. Blows and heals pass through
 * changeHealth into changeCurrentHealth, which clamps, stores and then raises, so subscribers
 * already read the new health. The trigger functions are overridable hooks and counters used while
 * a blow is worked out.
 */
#include "game/data/HealthData.h"

#include "game/config/Mathd.h"
#include "game/data/HealthObject.h"

namespace flankfist {


void HealthData::setInvincible(bool value) {
    if (value == _invincible) return;
    _invincible = value;
    invincibleChangedEvent.Raise(value);
}

void HealthData::changeHealth(const HealthObject& healthObject) {
    double change = healthObject.realChange();
    // An outright kill takes at least the whole remaining health.
    if (healthObject.killImmediately()) change = Mathd::Min(change, -_health);
    changeCurrentHealth(change, false);
}

bool HealthData::triggerKillImmediately() { return false; }
bool HealthData::triggerBenumb() { return false; }
void HealthData::triggerAttack() {}
void HealthData::triggerDefense() {}

void HealthData::triggerStatCritical() {
    ++_triggerCriticalCount;
    triggerCriticalEvent.Raise();
}

void HealthData::triggerStatKillImmediately() { ++_triggerKillImmediatelyCount; }
void HealthData::triggerStatDodge() { ++_triggerDodgeCount; }
void HealthData::triggerStatInvincibleDefense() { ++_invincibleDefenseCount; }

// Stores directly instead of going through changeCurrentHealth, so neither
// changeCurrentHealthEvent nor unitDeadEvent is raised.
void HealthData::revive() {
    storeHealth(_maxHealth);
    triggerHealthEvent();
}

void HealthData::clearEvents() {
    changeHealthEvent.Clear();
    changeCurrentHealthEvent.Clear();
    unitDeadEvent.Clear();
    invincibleChangedEvent.Clear();
    triggerCriticalEvent.Clear();
}

void HealthData::changeCurrentHealth(double change, bool showAni) {
    storeHealth(Mathd::Min(Mathd::Max(0.0, _health + change), _maxHealth));
    changeHealthEvent.Raise(_health);
    changeCurrentHealthEvent.Raise(change, showAni);
    if (Mathd::isZero(_health)) unitDeadEvent.Raise();
}

void HealthData::triggerHealthEvent() { changeHealthEvent.Raise(_health); }

}  // namespace flankfist
