#pragma once

#include "engine/core/Component.h"
#include "engine/ui/FocusNavigator.h"

namespace flankfist {

// Answers the actions that are not strikes, whichever device made them. Pause (and an unplugged
// pad) goes to RequestPause. Up and down move the focus ring over the topmost screen; left and
// right move a focused slider, or the focus, except while a battle is being fought (there they
// strike). Confirm presses the focused element, or with no focus the shown screen's default button
// (start on the main screen, main menu on the result). Back closes the settings (or their
// confirmation), counts the pause overlay back into the battle, or leaves the result for the main
// menu. The page actions turn the main screen's pages. A button that is inactive or not
// interactable is not pressed. The hero reads left and right itself.
// Put one on an object of the game scene.
class ScreenActions : public engine::Component {
public:
    const engine::FocusNavigator& focus() const { return _focus; }

protected:
    void Update() override;

private:
    void Navigate();
    void ConfirmOrBack(bool confirm, bool back);

    engine::FocusNavigator _focus;
};

}  // namespace flankfist
