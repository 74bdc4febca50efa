#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What the event system tells a handler about the pointer. Positions are screen pixels, (0, 0)
// top-left, y downwards. The object pointers are valid for the duration of the call only.
struct PointerEventData {
    Vec2 position{};  // now
    Vec2 delta{};  // since the pointer's last reported position
    Vec2 pressPosition{};  // where the press began
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost raycast target's object under the pointer
    GameObject* pointerPress = nullptr;  // the object handling the press, once chosen
    GameObject* pointerDrag = nullptr;  // the object handling drags, once chosen
    bool dragging = false;
    // Cleared when a drag of another object takes the press over: no click follows.
    bool eligibleForClick = false;
    // A drag handler may clear this in OnInitializePotentialDrag to be dragged from the first
    // movement (a slider) rather than after the drag threshold (a scroll area).
    bool useDragThreshold = true;
    // For a wheel event: notches turned, positive away from the player.
    float wheelSteps = 0.0f;
};

}  // namespace engine
