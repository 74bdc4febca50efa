#pragma once

namespace flankfist {

class HealthData;

// What a blow needs to know about the units on either side of it. The actors (ActorBase) are the
// combat units of the game; the data layer sees them only through this, so the health model
// builds and tests without the scene.
class CombatUnit {
public:
    virtual ~CombatUnit() = default;

    // The unit's health model (ActorBase's unitData), or nullptr before the unit is set up.
    virtual HealthData* GetUnitData() const = 0;
    // True when this unit has `unit` behind its back, so a blow from `unit` lands from behind.
    virtual bool isBackToTarget(const CombatUnit& unit) const = 0;

protected:
    CombatUnit() = default;
    CombatUnit(const CombatUnit&) = default;
    CombatUnit& operator=(const CombatUnit&) = default;
};

}  // namespace flankfist
