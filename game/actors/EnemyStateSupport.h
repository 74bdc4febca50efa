#pragma once

#include "engine/anim/AnimationEventSignal.h"

namespace flankfist {

class EnemyBase;

// Small helpers several foe states share.

// Moves the foe backwards (against the way its art faces) by its negativeSpeed for `dt`.
void SlideBackwards(EnemyBase& enemy, float dt);
// The foe's negativeEffectTime, 0 without foe data.
float NegativeEffectTime(const EnemyBase& enemy);
// Subscribes `onEvent` to the foe skeleton's animation events; 0 without a skeleton. States
// subscribe on every entry, so pass a handler that captures no more than a pointer: it is then
// stored inside the handler object, without a heap allocation.
engine::AnimationEventSignal::Handle SubscribeAnimationEvents(EnemyBase& enemy,
                                                              engine::AnimationEventSignal::Handler onEvent);
// Harmless for 0 or a handle already removed.
void UnsubscribeAnimationEvents(EnemyBase& enemy, engine::AnimationEventSignal::Handle handle);

}  // namespace flankfist
