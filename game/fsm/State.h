#pragma once

namespace Vextor::Framework::Fsm {

// The hero's state ids. The values are shared with the actor code and its configuration.
enum class State {
    Hold = 0,
    Attack = 1,
    Back = 2,
    Change = 3,
    Charge = 4,
    Death = 5,
    Hurt = 6,
    Skill = 7,
};

}  // namespace Vextor::Framework::Fsm
