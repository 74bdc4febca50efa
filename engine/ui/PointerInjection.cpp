/*
 * Plays taps and drags into an InputState as a press, any moves and a release, in that order.
 */
#include "engine/ui/PointerInjection.h"

#include <algorithm>

#include "engine/ui/UiGeometry.h"

namespace engine {

void InjectTap(InputState& input, Vec2 screenPoint) {
    input.PointerPress(screenPoint);
    input.PointerRelease(screenPoint);
}

bool InjectTapOn(InputState& input, const GameObject& object) {
    Vec2 centre;
    if (!ScreenCenter(object, centre)) {
        return false;
    }
    InjectTap(input, centre);
    return true;
}

void InjectDrag(InputState& input, Vec2 from, Vec2 to, int steps) {
    // A count of zero or less becomes one move, so the division below is never by zero; with 4
    // steps t runs 0.25, 0.5, 0.75, 1.
    steps = std::max(1, steps);
    input.PointerPress(from);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    input.PointerRelease(to);
}

}  // namespace engine
