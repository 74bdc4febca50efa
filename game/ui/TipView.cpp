/*
 * Sets up the tip strip once loaded, hiding its message object and registering the mediator.
 */
#include "game/ui/TipView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/result/TipViewComponent.h"
#include "game/ui/result/TipViewMediator.h"

namespace flankfist {

// The first show reaches this through UIView::OnShow. With a null callback, OnViewCreated still
// shows the strip but has nothing to call afterwards.
void TipView::OnLoad(ViewCallback /*callback*/) { UIView::OnLoad(nullptr); }

void TipView::OnInit() {
    UIView::OnInit();
    _component = Root() != nullptr ? Root()->GetComponent<TipViewComponent>() : nullptr;
    if (_component.get() == nullptr) {
        MrgLog::LogError("TipView: the screen has no TipViewComponent");
    } else if (_component->rectTranTip != nullptr) {
        _component->rectTranTip->SetActive(false);  // no message yet
    }
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<TipViewMediator>(_component.get()));
}

void TipView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(TipViewMediator::NAME); }

}  // namespace flankfist
