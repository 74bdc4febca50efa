#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// How tests and the headless runner reach the UI: through the input state, as a finger would, so
// the taps go through raycasting and the event system like real ones. Everything injected arrives
// within the frame the input state belongs to. Screen points are pixels, (0, 0) top-left.

// A press and a release at one point: a tap.
void InjectTap(InputState& input, Vec2 screenPoint);
// A tap at the centre of the object's rectangle. False, with nothing injected, when the object is
// under no canvas. (Whatever is topmost there gets the tap, as on a real screen.)
bool InjectTapOn(InputState& input, const GameObject& object);
// A press at `from`, `steps` even moves ending at `to` (at least one), and a release there.
void InjectDrag(InputState& input, Vec2 from, Vec2 to, int steps);

}  // namespace engine
