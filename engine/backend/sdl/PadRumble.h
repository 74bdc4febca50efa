#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Rumble.h"

namespace engine {

// The timing of a rumble pulse on a gamepad, which takes one level for one duration at a time: a
// pulse of several segments is handed out a segment at a time, each when the one before has run
// its milliseconds. A new pulse replaces what is left of the old. No SDL here (SdlDevices plays
// what it hands out); times are milliseconds on any steady clock.
class PadRumble {
public:
    void Start(const std::vector<rumble::Segment>& pulse, std::uint64_t nowMs);
    // The segment to play now, if one falls due; call until it answers none.
    std::optional<rumble::Segment> Due(std::uint64_t nowMs);
    // Every segment handed out (the last may still be playing on the pad).
    bool idle() const { return _next >= _pulse.size(); }

private:
    std::vector<rumble::Segment> _pulse;
    std::size_t _next = 0;
    std::uint64_t _dueMs = 0;
};

}  // namespace engine
