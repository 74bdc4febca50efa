/*
 * Connects the loaded main screen to the facade by looking up its component and registering a
 * mediator for it.
 */
#include "game/ui/MainView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/MainViewMediator.h"

namespace flankfist {

void MainView::OnInit() {
    UIView::OnInit();
    // UIView stores the root before it calls OnInit, so the lookup can already search the loaded
    // screen.
    component = Root() != nullptr ? Root()->GetComponent<MainViewComponent>() : nullptr;
    if (component == nullptr) {
        MrgLog::LogError("MainView: the screen has no MainViewComponent");
    }
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<MainViewMediator>(component));
}

void MainView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(MainViewMediator::NAME); }

}  // namespace flankfist
