/*
 * Connects the loaded battle screen to the facade: OnInit finds the component and passes it to a
 * new mediator, which OnRemove takes out by name.
 */
#include "game/ui/BattleView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/battle/BattleViewComponent.h"
#include "game/ui/battle/BattleViewMediator.h"

namespace flankfist {

void BattleView::OnInit() {
    // The base call marks the view as initialised, which keeps UIView from running OnInit again.
    UIView::OnInit();
    _component = Root() != nullptr ? Root()->GetComponent<BattleViewComponent>() : nullptr;
    if (_component.get() == nullptr) {
        MrgLog::LogError("BattleView: the screen has no BattleViewComponent");
    }
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<BattleViewMediator>(_component.get()));
}

void BattleView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(BattleViewMediator::NAME); }

}  // namespace flankfist
