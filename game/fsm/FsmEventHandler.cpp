/*
 * Draws ids from one atomic counter starting at 1, so the default id 0 matches no subscription.
 */
#include "game/fsm/FsmEventHandler.h"

#include <atomic>

namespace Vextor::Framework::Fsm {

FsmEventHandlerId NextFsmEventHandlerId() {
    static std::atomic<std::uint64_t> next = 1;
    return FsmEventHandlerId{next.fetch_add(1, std::memory_order_relaxed)};
}

}  // namespace Vextor::Framework::Fsm
