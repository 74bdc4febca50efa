/*
 * Starts the looping hold animation, then passes control on through the owner's OnEnterState.
 */
#include "game/actors/EnemyHold.h"

#include "game/actors/EnemyBase.h"

namespace flankfist {

void EnemyHold::OnEnter(EnemyBase& owner) {
    owner.PlayAnimation("hold", true);
    owner.SetDelayTime(0.0f);
    owner.OnEnterState();
}

}  // namespace flankfist
