#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "game/config/Mathd.h"

namespace flankfist {

class HealthObject;

// The health, attack and defence of one combatant, and the events its changes raise. HeroData and
// FoeData are its two kinds. Health stays within [0, maxHealth] after every change; `dead` is not
// stored but read from the health at that moment.
//
// Ordering: a change raises changeHealthEvent, then changeCurrentHealthEvent, then (when health is
// left at 0, also when it was 0 already) unitDeadEvent. Subscribers may (un)subscribe while an
// event is raised, see Event.h. Main thread only.
class HealthData {
public:
    virtual ~HealthData() = default;
    HealthData(const HealthData&) = delete;
    HealthData& operator=(const HealthData&) = delete;

    engine::Signal<double> changeHealthEvent;               // new health
    engine::Signal<double, bool> changeCurrentHealthEvent;  // requested change, showAni
    engine::Signal<> unitDeadEvent;
    engine::Signal<bool> invincibleChangedEvent;
    engine::Signal<> triggerCriticalEvent;

    double baseHealth() const { return _baseHealth; }
    double maxHealth() const { return _maxHealth; }
    double health() const { return _health; }
    bool dead() const { return Mathd::isZero(_health); }
    // Grows each time a unit of this thread falls (its health reaches 0) or rises (leaves 0):
    // a list of units that has not seen it grow since it last asked each of them holds the same
    // dead and living units as then.
    static std::uint64_t fallsAndRises() { return s_fallsAndRises; }

    double baseAttack() const { return _baseAttackCountObject; }
    void setBaseAttack(double value) { _baseAttackCountObject = value; }
    double attack() const { return _attackCountObject; }
    void setAttack(double value) { _attackCountObject = value; }
    double defense() const { return _defenseCountObject; }
    void setDefense(double value) { _defenseCountObject = value; }

    int invincibleDefenseCount() const { return _invincibleDefenseCount; }
    void setInvincibleDefenseCount(int value) { _invincibleDefenseCount = value; }
    int triggerCriticalCount() const { return _triggerCriticalCount; }
    void setTriggerCriticalCount(int value) { _triggerCriticalCount = value; }
    int triggerKillImmediatelyCount() const { return _triggerKillImmediatelyCount; }
    void setTriggerKillImmediatelyCount(int value) { _triggerKillImmediatelyCount = value; }
    int triggerDodgeCount() const { return _triggerDodgeCount; }
    void setTriggerDodgeCount(int value) { _triggerDodgeCount = value; }

    bool invincible() const { return _invincible; }
    // Raises invincibleChangedEvent only when the value changes.
    void setInvincible(bool value);

    // Whether this unit's blows numb their target.
    virtual bool benumb() const = 0;
    // Flat amount added to the worked-out change of every blow this unit receives.
    virtual double reduceDamage() const = 0;

    // Applies a worked-out blow or heal (HealthObject::changeHealth must have run).
    virtual void changeHealth(const HealthObject& healthObject);
    // Asked of the attacker for each blow. False here; no kind of this game overrides them.
    virtual bool triggerKillImmediately();
    virtual bool triggerBenumb();
    // Hooks around a blow; nothing here.
    virtual void triggerAttack();
    virtual void triggerDefense();
    virtual void triggerStatCritical();
    virtual void triggerStatKillImmediately();
    virtual void triggerStatDodge();
    virtual void triggerStatInvincibleDefense();
    // Health back to maxHealth, then changeHealthEvent.
    virtual void revive();
    // Drops every subscriber of the five events.
    virtual void clearEvents();

    // Adds `change` to health, clamped to [0, maxHealth], and raises the events (see above with the
    // requested change, not the clamped difference).
    void changeCurrentHealth(double change, bool showAni);
    void triggerHealthEvent();

protected:
    HealthData() = default;

    void setBaseHealth(double value) { _baseHealth = value; }
    void setMaxHealth(double value) { _maxHealth = value; }
    void setHealth(double value) { storeHealth(value); }

private:
    void storeHealth(double value) {
        s_fallsAndRises += Mathd::isZero(value) != Mathd::isZero(_health) ? 1 : 0;
        _health = value;
    }

    // Per thread: the simulator plays its runs on threads of their own.
    static inline thread_local std::uint64_t s_fallsAndRises = 0;

    double _baseHealth = 0;
    double _maxHealth = 0;
    double _health = 0;
    double _baseAttackCountObject = 2;
    double _attackCountObject = 2;
    double _defenseCountObject = 2;
    int _invincibleDefenseCount = 0;
    int _triggerCriticalCount = 0;
    int _triggerKillImmediatelyCount = 0;
    int _triggerDodgeCount = 0;
    bool _invincible = false;
};

}  // namespace flankfist
