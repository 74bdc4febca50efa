/*
 * Collects the event names asked about as bits until Take empties them.
 */
#include "bench/support/FrameEvents.h"

namespace bench {

bool FrameEvents::Wants(std::string_view ev) const {
    if (ev == "spawn") {
        _seen |= SPAWN;
    } else if (ev == "blow") {
        // Two blows between Takes still set one bit.
        _seen |= BLOW;
    } else if (ev == "remove") {
        _seen |= REMOVAL;
    }
    return false;
}

unsigned FrameEvents::Take() {
    const unsigned seen = _seen;
    _seen = 0;
    return seen;
}

}  // namespace bench
