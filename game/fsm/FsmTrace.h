#pragma once

#include <string_view>

namespace Vextor::Framework::Fsm {

// Records a "state" trace line {fsm, state} when a machine enters a state (on Start and on every
// switch, re-entering the same state included). Costs one branch when no trace is recorded.
void TraceStateEntered(std::string_view fsmKey, std::string_view plainStateName);

}  // namespace Vextor::Framework::Fsm
