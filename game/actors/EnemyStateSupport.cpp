/*
 * Gives foe states a backward slide, an effect time and animation event subscriptions, each
 * falling back to doing nothing or to 0 when the foe lacks the data or skeleton it needs.
 */
#include "game/actors/EnemyStateSupport.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"
#include "game/data/FoeData.h"

namespace flankfist {

void SlideBackwards(EnemyBase& enemy, float dt) {
    if (enemy.CurFoeData == nullptr) {
        return;
    }
    engine::Transform& transform = enemy.transform();
    engine::Vec3 position = transform.localPosition();
    // The sign of the x scale gives the facing and its size scales the step: scale -1, speed 2 and
    // dt 0.5 move x by +1.
    position.x -= transform.localScale().x * enemy.CurFoeData->negativeSpeed * dt;
    transform.SetLocalPosition(position);
}

float NegativeEffectTime(const EnemyBase& enemy) {
    return enemy.CurFoeData != nullptr ? enemy.CurFoeData->negativeEffectTime : 0.0f;
}

engine::AnimationEventSignal::Handle SubscribeAnimationEvents(EnemyBase& enemy,
                                                              engine::AnimationEventSignal::Handler onEvent) {
    if (enemy.skeleton == nullptr) {
        return 0;
    }
    return enemy.skeleton->events().Subscribe(std::move(onEvent));
}

void UnsubscribeAnimationEvents(EnemyBase& enemy, engine::AnimationEventSignal::Handle handle) {
    // Subscribing without a skeleton gave 0, so there is nothing to remove.
    if (handle != 0 && enemy.skeleton != nullptr) {
        enemy.skeleton->events().Unsubscribe(handle);
    }
}

}  // namespace flankfist
