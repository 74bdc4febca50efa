#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "game/data/CombatUnit.h"
#include "game/data/HealthData.h"
#include "game/data/HealthObject.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace flankfist {

class EnemyBase;
struct HitTextLook;

// Everything that fights: the hero and every foe. An actor stands on the stage plane at its
// object's local position, faces the way the sign of its horizontal scale says, and is alive while
// its health model is. Every blow and every heal reaches it through changeHealth.
//
// The health model (unitData) is not owned: the concrete actor keeps it (HeroData, FoeData) and
// points unitData at it once it exists. Main thread only.
class ActorBase : public engine::Component, public CombatUnit {
public:
    // The footprint every range test uses, world units.
    engine::Vec2 Size() const { return _size; }
    void SetSize(engine::Vec2 size) { _size = size; }

    // The actor's health, attack and defence; null until the actor is set up.
    HealthData* unitData = nullptr;
    // Read by isBackToTarget. Neither the hero nor the foes set it (the hero keeps its own facing,
    // a foe derives its facing from its walking direction), so it stays false.
    bool isFaceRight = false;
    // Raised after the actor has moved itself.
    engine::Signal<> onPositionChanged;
    // Found on the actor's own object in Awake; null for a template without one.
    engine::SkeletonAnimation* skeleton = nullptr;

    // Puts the actor under the stage's sprite layer `layer` at the layer's origin. The renderers
    // on the actor's own object (its skeleton) draw at `layer`; every renderer below it (the
    // health bar) at `layer` plus the order the template gave it, so the template's orders stay
    // offsets within the layer. Called once, on a fresh template instance. A layer the stage does
    // not have is logged and the actor stays where it is.
    void SetParent(int layer);

    // Starts `name` on track 0 and returns its duration in seconds, recording an `anim` trace
    // line. Without a skeleton, or for an animation the skeleton lacks, logs and returns 0.
    float PlayAnimation(std::string_view name, bool loop);

    // The actor's local position on the stage plane.
    engine::Vec2 Node() const {
        const engine::Vec3 position = transform().localPosition();
        return {position.x, position.y};
    }
    // The x component of the local scale; its sign is the facing.
    float direction() const { return transform().localScale().x; }
    // True while the actor's health model is not dead (false without one).
    bool active() const { return unitData != nullptr && !unitData->dead(); }

    // Applies one blow (change < 0) or heal (change > 0) from `sourceUnit` (may be null) to this
    // actor: builds the HealthObject, works it out against this actor's defence, calls
    // triggerDefense when it hurts, applies it to unitData and records a `blow` trace line.
    // Actors without a health model log the fault and return the record unapplied. Overrides call
    // this first and then react to the returned record.
    virtual HealthObject changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam,
                                      bool triggerAnime, bool triggerSound);

    // This actor as a foe, null for the hero: what a dynamic_cast would answer, without the walk
    // through the class hierarchy (a foe asks it of every new target).
    virtual EnemyBase* AsFoe() { return nullptr; }

    // The name this actor goes by in traces: its machine key ("Player0", "Enemy_3_0"). The base
    // answers the object's name, which for a foe is its key.
    virtual std::string traceKey() const;

    HealthData* GetUnitData() const override { return unitData; }
    // Only when both face the same way: facing right, true when this actor stands right of
    // `unit`; otherwise true when it stands left of it.
    bool isBackToTarget(const CombatUnit& unit) const override;

protected:
    ActorBase() = default;

    void Awake() override;

    // A floating figure over the actor: `sign` followed by `amount` as the bars write it.
    void ShowFigure(char sign, float amount, engine::Color color, const HitTextLook& look) const;

private:
    engine::Vec2 _size{1.3f, 2.0f};
};

}  // namespace flankfist
