#pragma once

#include <string>

#include "engine/core/Component.h"

namespace flankfist {

// A button that stands for one of the player's wishes, set in the asset as `opens`: "pause" (the
// battle screen's pause button: RequestPause, as the pause key) or "settings" (the main screen's
// gear). Sits next to a Button on the same object; anything else is logged once and does nothing.
class ShortcutButton : public engine::Component {
public:
    std::string opens;

protected:
    void Awake() override;
};

}  // namespace flankfist
