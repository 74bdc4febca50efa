#include "game/ui/main/MenuHeroOnPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UiGeometry.h"
#include "game/actors/PlayerManager.h"
#include "game/flow/StageLayers.h"

namespace flankfist {

void MenuHeroOnPage::LateUpdate() {
    engine::Vec2 centre;
    const engine::Vec2 screen = engine::Input::screenSize();
    if (page == nullptr || screen.x <= 0 || !engine::ScreenCenter(*page, centre)) return;
    // Screen pixels to world units: the camera shows the screen's width as screenWide units.
    const float unitsPerPixel = StageLayers::Instance().screenWide / screen.x;
    PlayerManager::Instance().FollowMenuPage((centre.x - screen.x * 0.5f) * unitsPerPixel);
}

}  // namespace flankfist
