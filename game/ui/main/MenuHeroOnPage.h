#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace flankfist {

// Keeps the menu hero standing on its page of the main screen: the hero is drawn in the world,
// above the screen, so when the pages scroll sideways the camera follows `page` and the hero
// slides away with it instead of standing over the chapter list. Set `page` in the template
// (the upgrades page); without it nothing moves. Main thread only.
class MenuHeroOnPage : public engine::Component {
public:
    engine::GameObject* page = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace flankfist
