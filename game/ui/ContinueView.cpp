/*
 * Connects the loaded continue screen to the facade, with a mediator built around the component
 * found on its root.
 */
#include "game/ui/ContinueView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/result/ContinueViewComponent.h"
#include "game/ui/result/ContinueViewMediator.h"

namespace flankfist {

void ContinueView::OnInit() {
    UIView::OnInit();
    _component = Root() != nullptr ? Root()->GetComponent<ContinueViewComponent>() : nullptr;
    if (_component.get() == nullptr) {
        MrgLog::LogError("ContinueView: the screen has no ContinueViewComponent");
    }
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<ContinueViewMediator>(_component.get()));
}

// Removal goes by the mediator's name, so the view needs no pointer to the mediator that it handed
// to the facade.
void ContinueView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(ContinueViewMediator::NAME); }

}  // namespace flankfist
