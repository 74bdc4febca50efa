/*
 * Ties an actor to its stage layer, its skeleton and its health model. A blow or heal is worked
 * out in a HealthObject, applied to unitData and handed back so that overrides can react to it.
 * PlayAnimation needs the skeleton found in Awake, and changeHealth needs unitData to be set;
 * without them they log an error and change nothing.
 */
#include "game/actors/ActorBase.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/trace/Trace.h"
#include "game/base/MrgLog.h"
#include "game/config/GameUtils.h"
#include "game/data/HealthData.h"
#include "game/feedback/HitTextManager.h"
#include "game/flow/StageLayers.h"

namespace flankfist {

void ActorBase::Awake() { skeleton = gameObject().GetComponent<engine::SkeletonAnimation>(); }

void ActorBase::SetParent(int layer) {
    StageLayers& layers = StageLayers::Instance();
    if (layers.HasLayer(layer)) {
        gameObject().SetParent(&layers.GetLayerTran(layer).gameObject());
        transform().SetLocalPosition({0, 0, 0});
    } else {
        MrgLog::LogError("\"", traceKey(), "\" has no layer ", layer, " to stand on; it stays where it is");
    }
    // The orders are set even when the layer was missing. A child's order is added to, not
    // replaced: order 2 on layer 300 becomes 302, and a second call would make it 602.
    std::vector<engine::Renderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        const bool own = &renderer->gameObject() == &gameObject();
        renderer->SetSortingOrder(own ? layer : renderer->sortingOrder() + layer);
    }
}

// EnemyAttack waits for the returned length, so a 0 lets it go on at its next update.
float ActorBase::PlayAnimation(std::string_view name, bool loop) {
    if (skeleton == nullptr) {
        MrgLog::LogError("\"", traceKey(), "\" has no skeleton to play \"", name, "\"");
        return 0;
    }
    const std::shared_ptr<engine::TrackEntry> entry = skeleton->SetAnimation(name, loop);
    if (entry == nullptr) return 0;  // the skeleton logged the missing animation
    const float duration = entry->duration();
    engine::trace::Emit("anim", [&] {
        engine::trace::Fields fields;
        fields["actor"] = traceKey();
        fields["name"] = name;
        fields["loop"] = loop;
        fields["duration"] = duration;
        return fields;
    });
    return duration;
}

void ActorBase::ShowFigure(char sign, float amount, engine::Color color, const HitTextLook& look) const {
    const engine::Vec2 at = Node();
    HitTextManager::Instance().Spawn({at.x, at.y, 0.0f}, sign + GameUtils::FloatToUnit(amount), color, look);
}

HealthObject ActorBase::changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam,
                                     bool triggerAnime, bool triggerSound) {
    HealthObject healthObject(sourceUnit, *this, change, source, sourceParam, triggerAnime, triggerSound);
    // The record goes back as it was constructed, with its change not worked out.
    if (unitData == nullptr) {
        MrgLog::LogError("changeHealth on \"", traceKey(), "\", which has no health data yet; the change of ", change,
                         " is dropped");
        return healthObject;
    }
    // The order matters: the record is worked out before isHurt is asked, and triggerDefense runs
    // before the health model takes the change.
    healthObject.changeHealth();
    if (healthObject.isHurt()) unitData->triggerDefense();
    unitData->changeHealth(healthObject);
    // Emitted after the change is applied, so "health" is what is left, while "change" is the
    // amount asked for and "real" the amount worked out.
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

// A product of the two scales above 0 means the same facing; a zero scale on either side answers
// false. With scales -1 and -1, isFaceRight false and x at 2 against 5, the answer is true; at
// equal x it is false.
bool ActorBase::isBackToTarget(const CombatUnit& unit) const {
    const auto* other = dynamic_cast<const ActorBase*>(&unit);
    if (other == nullptr || direction() * other->direction() <= 0) return false;
    const float ownX = transform().localPosition().x;
    const float otherX = other->transform().localPosition().x;
    return isFaceRight ? ownX > otherX : ownX < otherX;
}

}  // namespace flankfist
