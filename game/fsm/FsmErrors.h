#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/TypeName.h"

// The messages a machine or the registry writes when it is misused. The game never does these
// things; each is a programming error, written to the error log naming the machine key and the
// state class, and the operation is refused whole. The one exception is StartIsNull, the
// informational line of a start by run-time type.
namespace Vextor::Framework::Fsm::FsmErrors {

using engine::TypeName;

void KeyInUse(std::string_view fsmKey);
void NullState(std::string_view fsmKey, std::size_t index);
void RepeatedState(std::string_view fsmKey, const TypeName& state, std::size_t first, std::size_t second,
                   bool sameClass);
void NotRegistered(std::string_view fsmKey, std::string_view action, const TypeName& state,
                   std::string_view lookupKey, std::string_view currentState);
void AlreadyRunning(std::string_view fsmKey, const TypeName& state, std::string_view currentState);
void ShutDown(std::string_view fsmKey, std::string_view action, const TypeName& state);
void StartIsNull(const TypeName& state);

}  // namespace Vextor::Framework::Fsm::FsmErrors
