/*
 * Words the refusals of a state machine and sends them to the log. Nothing here changes a machine:
 * Fsm calls in just before it returns false or null, passing the names and indices to report.
 */
#include "game/fsm/FsmErrors.h"

#include <string>

#include "engine/core/Log.h"
#include "game/base/MrgLog.h"

namespace Vextor::Framework::Fsm::FsmErrors {

using flankfist::MrgLog;

void KeyInUse(std::string_view fsmKey) {
    MrgLog::LogError("FSM \"", fsmKey, "\": not created, the key is already in use; destroy the old machine first");
}

void NullState(std::string_view fsmKey, std::size_t index) {
    MrgLog::LogError("FSM \"", fsmKey, "\": not created, state ", index, " is null");
}

void RepeatedState(std::string_view fsmKey, const TypeName& state, std::size_t first, std::size_t second,
                   bool sameClass) {
    // Two classes with one full name are refused as well, since states are indexed by machine key
    // plus full name and would collide.
    if (sameClass) {
        MrgLog::LogError("FSM \"", fsmKey, "\": not created, state class ", state.full, " is given twice (states ",
                         first, " and ", second, ")");
    } else {
        MrgLog::LogError("FSM \"", fsmKey, "\": not created, states ", first, " and ", second,
                         " are different classes both named ", state.full);
    }
}

// `lookupKey` is the caller's key joined to the class's full name: "a" and "N::B" give "aN::B".
void NotRegistered(std::string_view fsmKey, std::string_view action, const TypeName& state,
                   std::string_view lookupKey, std::string_view currentState) {
    MrgLog::LogError("FSM \"", fsmKey, "\": cannot ", action, " ", state.full, ", no such state is registered under \"",
                     lookupKey, "\"; the machine stays ",
                     currentState.empty() ? std::string("not running") : "in " + std::string(currentState));
}

void AlreadyRunning(std::string_view fsmKey, const TypeName& state, std::string_view currentState) {
    MrgLog::LogError("FSM \"", fsmKey, "\": cannot start ", state.full, ", the machine is already running in ",
                     currentState);
}

// `action` completes "cannot ...", as in "start" or "change to". Also reached from a hook while
// the shutdown is still under way.
void ShutDown(std::string_view fsmKey, std::string_view action, const TypeName& state) {
    MrgLog::LogError("FSM \"", fsmKey, "\": cannot ", action, " ", state.full, ", the machine has been shut down");
}

// Written as information, not as an error, though the start still returns false.
void StartIsNull(const TypeName& state) { engine::log::Info("FSM State Start is null: " + state.full); }

}  // namespace Vextor::Framework::Fsm::FsmErrors
