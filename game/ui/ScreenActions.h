#pragma once

#include "engine/core/Component.h"

namespace flankfist {

// Answers the actions that are not strikes, whichever device made them: pause (and an unplugged
// pad) goes to RequestPause; confirm presses the shown screen's default button (start on the main
// screen, main menu on the result); back leaves the result for the main menu. A button that is
// inactive or not interactable is not pressed. The hero reads left and right itself.
// Put one on an object of the game scene.
class ScreenActions : public engine::Component {
protected:
    void Update() override;
};

}  // namespace flankfist
