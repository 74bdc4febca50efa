/*
 * Starts the looping hold animation and clears the hero's delay.
 */
#include "game/actors/PlayerHold.h"

namespace flankfist {

void PlayerHold::OnEnter(PlayerBase& owner) {
    owner.PlayAnimation("hold", true);
    owner.SetDelayTime(0);
}

}  // namespace flankfist
