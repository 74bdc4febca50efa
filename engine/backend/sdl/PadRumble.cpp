#include "engine/backend/sdl/PadRumble.h"

namespace engine {

void PadRumble::Start(const std::vector<rumble::Segment>& pulse, std::uint64_t nowMs) {
    _pulse = pulse;
    _next = 0;
    _dueMs = nowMs;
}

std::optional<rumble::Segment> PadRumble::Due(std::uint64_t nowMs) {
    if (idle() || nowMs < _dueMs) return std::nullopt;
    const rumble::Segment segment = _pulse[_next++];
    // Timed from when it was due, not from when it was asked for, so late polls do not stretch a
    // pattern.
    _dueMs += static_cast<std::uint64_t>(segment.ms > 0 ? segment.ms : 0);
    return segment;
}

}  // namespace engine
