/*
 * Finds the overlay's component on the screen's root and keeps it for component(), which gives
 * null, after a logged error, when there is none.
 */
#include "game/ui/pause/PauseView.h"

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/ui/pause/PauseViewComponent.h"

namespace flankfist {

void PauseView::OnInit() {
    UIView::OnInit();
    _component = Root() != nullptr ? Root()->GetComponent<PauseViewComponent>() : nullptr;
    if (_component.get() == nullptr) {
        MrgLog::LogError("PauseView: the screen has no PauseViewComponent");
    }
}

}  // namespace flankfist
