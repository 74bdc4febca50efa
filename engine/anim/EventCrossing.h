#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct EventCrossing {
    double trackTime = 0.0;  // when on the track the event happens
    std::size_t event = 0;  // index into AnimationData::events
};

// Appends every moment of an event of `animation` that lies in [from, to) of the track's time,
// in track-time order (at one moment the end of a loop before the start of the next, otherwise
// file order). A looping animation repeats its events every `duration` seconds; one that does
// not loop, or has no length, has each event once. Consecutive calls with adjoining ranges
// therefore report every moment exactly once, however the frames fall: over a loop's end,
// several loops at once, or frames of no length.
void CollectEventCrossings(const AnimationData& animation, bool loop, double from, double to,
                           std::vector<EventCrossing>& out);

// The earliest moment of an event of `animation` at or after track time `from`, by the same
// expression CollectEventCrossings uses; infinity when no event happens from then on.
double NextEventMoment(const AnimationData& animation, bool loop, double from);

}  // namespace engine
