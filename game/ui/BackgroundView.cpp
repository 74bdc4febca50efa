#include "game/ui/BackgroundView.h"

#include "engine/core/GameObject.h"
#include "game/shell/MrgLog.h"

namespace flankfist {

void BackgroundView::OnInit() {
    UIView::OnInit();
    rootItem = Root() != nullptr ? Root()->FindChild("root_uiitem") : nullptr;
    if (rootItem == nullptr) {
        MrgLog::LogError("BackgroundView: the screen has no child root_uiitem");
    }
}

}  // namespace flankfist
