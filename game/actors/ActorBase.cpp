#include "game/actors/ActorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/trace/Trace.h"
#include "game/data/HealthData.h"
#include "game/base/MrgLog.h"

namespace flankfist {

engine::Vec2 ActorBase::Node() const {
    const engine::Vec3 position = transform().localPosition();
    return {position.x, position.y};
}

float ActorBase::direction() const { return transform().localScale().x; }

bool ActorBase::active() const { return unitData != nullptr && !unitData->dead(); }

HealthObject ActorBase::changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam,
                                     bool triggerAnime, bool triggerSound) {
    HealthObject healthObject(sourceUnit, *this, change, source, sourceParam, triggerAnime, triggerSound);
    if (unitData == nullptr) {
        MrgLog::LogError("changeHealth on \"", traceKey(), "\", which has no health data yet; the change of ", change,
                         " is dropped");
        return healthObject;
    }
    healthObject.changeHealth();
    if (healthObject.isHurt()) unitData->triggerDefense();
    unitData->changeHealth(healthObject);
    engine::trace::Emit("blow", [&] {
        engine::trace::Fields fields;
        fields["source"] = sourceUnit != nullptr ? engine::trace::Fields(sourceUnit->traceKey()) : nullptr;
        fields["target"] = traceKey();
        fields["change"] = change;
        fields["real"] = healthObject.realChange();
        fields["health"] = unitData->health();
        fields["max"] = unitData->maxHealth();
        return fields;
    });
    return healthObject;
}

std::string ActorBase::traceKey() const { return gameObject().name(); }

bool ActorBase::isBackToTarget(const CombatUnit& unit) const {
    const auto* other = dynamic_cast<const ActorBase*>(&unit);
    if (other == nullptr || direction() * other->direction() <= 0) return false;
    const float ownX = transform().localPosition().x;
    const float otherX = other->transform().localPosition().x;
    return isFaceRight ? ownX > otherX : ownX < otherX;
}

}  // namespace flankfist
