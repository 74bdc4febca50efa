#pragma once

#include "game/actors/PlayerBase.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

// The hero standing ready: "hold" loops and the next command is accepted from the next frame.
// Left only when commanded.
class PlayerHold final : public Vextor::Framework::Fsm::FsmState<PlayerBase> {
protected:
    using FsmState::OnEnter;
    void OnEnter(PlayerBase& owner) override;
};

}  // namespace flankfist
