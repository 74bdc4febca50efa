#pragma once

#include "game/fsm/FsmState.h"

namespace flankfist {

class EnemyBase;

// The entry state of a foe's machine: starts the "hold" loop and hands over to walking at once,
// within its own entry.
class EnemyHold : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
protected:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
};

}  // namespace flankfist
