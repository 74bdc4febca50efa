#pragma once

namespace Vextor::Framework::Fsm {

// A foe's state ids; a foe's current state is asked IsValidNextState(id) before every switch.
enum class EnemyState {
    None = 0,
    Hold = 1,
    Attack = 2,
    Death = 3,
    Hurt = 4,
    Skill = 5,
    Move = 6,
    Stun = 7,
    HitBack = 8,
    HitFly = 9,
};

}  // namespace Vextor::Framework::Fsm
