/*
 * Folds the ever-growing track time into a position within the animation, by remainder or by
 * clamping; a zero, negative or NaN length gives 0.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    const double length = _animation->duration;
    if (!(length > 0.0)) {
        return 0.0f;
    }
    if (_loop) {
        return static_cast<float>(std::fmod(_trackTime, length));
    }
    return static_cast<float>(std::min(_trackTime, length));
}

}  // namespace engine
