/*
 * Finds the backdrop's parent object once the screen is loaded and keeps track of the one backdrop
 * on show. The mediator gets the view's weak handle instead of a plain pointer.
 */
#include "game/ui/BackgroundView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/battle/BackgroundViewMediator.h"
#include "game/ui/battle/UIBackgroundItem.h"

namespace flankfist {

void BackgroundView::OnInit() {
    UIView::OnInit();
    rootItem = Root() != nullptr ? Root()->FindChild("root_uiitem") : nullptr;
    if (rootItem == nullptr) {
        MrgLog::LogError("BackgroundView: the screen has no child root_uiitem");
    }
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<BackgroundViewMediator>(handle()));
}

void BackgroundView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(BackgroundViewMediator::NAME); }

void BackgroundView::SetItem(UIBackgroundItem* next) {
    UIBackgroundItem* current = _item.get();
    // Setting the same backdrop again must stop here, or the object being kept would be destroyed
    // below.
    if (current == next) {
        return;
    }
    if (current != nullptr) {
        engine::GameObject::Destroy(current->gameObject());
    }
    _item = next;
}

}  // namespace flankfist
