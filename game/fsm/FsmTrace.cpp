/*
 * Writes state entries to the engine's trace; the lambda leaves building the fields to Emit, which
 * needs them only when recording.
 */
#include "game/fsm/FsmTrace.h"

#include "engine/trace/Trace.h"

namespace Vextor::Framework::Fsm {

void TraceStateEntered(std::string_view fsmKey, std::string_view plainStateName) {
    engine::trace::Emit("state", [&] {
        engine::trace::Fields f;
        f["fsm"] = fsmKey;
        f["state"] = plainStateName;
        return f;
    });
}

}  // namespace Vextor::Framework::Fsm
