#pragma once

#include <memory>
#include <vector>

#include "engine/core/ComponentRef.h"

namespace engine {

class GameObject;
class Selectable;

// Moves a focus between the interactive elements of the topmost screen with keys or a gamepad,
// shows it with a ring, and presses or nudges what has it. The order is the screen's own: each
// element's focusOrder (Selectable), declared with the layout. The topmost screen is the highest
// sorting order among the canvases that hold a focusable element; an element that is inactive,
// not interactable (itself or through a canvas group), off the screen (another page of a list) or
// with focusOrder 0 is skipped. An element in a scroll area that follows the focus
// (ScrollRect::followsFocus) counts as on the screen while that area is, and the area scrolls it
// into view when it gets the focus.
//
// Nothing is looked up until one of its calls: a frame with no navigation costs nothing. The ring
// is an object of four edges made under the focused element, so it goes when the element goes.
// Main thread only; one navigator per world (the game keeps one).
class FocusNavigator {
public:
    FocusNavigator() = default;
    ~FocusNavigator();
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    // The focus moves `step` places along the order (wrapping round). With nothing focused on the
    // topmost screen it lands on that screen's first element. False when the screen has none.
    bool Move(int step);
    // The focused element if it is still on the topmost screen and usable, else the first element
    // there (which then gets the focus); null when there is none.
    Selectable* Current();
    // Presses the focused element as a click would: a button's onClick; a slider is not pressed.
    // False when nothing was pressed: nothing had the focus, or it was left on a screen that is no
    // longer the topmost (the focus then lands on the new one's first element).
    bool Press();
    // A focused slider moves by `fraction` of its range; false when the focus is not on one.
    bool Nudge(float fraction);

    // The element with the focus right now, without looking again (tests, screenshots).
    Selectable* focused() const { return _focused.get(); }

private:
    void Gather();
    void Focus(Selectable* element);
    void ShowRing();

    ComponentRef<Selectable> _focused;
    std::vector<Selectable*> _candidates;  // reused, so looking allocates once
    std::vector<Selectable*> _scratch;
    GameObject* _ring = nullptr;
    std::weak_ptr<const void> _ringLifetime;
};

}  // namespace engine
