#include "game/ui/ResultView.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/result/ResultViewComponent.h"
#include "game/ui/result/ResultViewMediator.h"

namespace flankfist {

void ResultView::OnInit() {
    UIView::OnInit();
    _component = Root() != nullptr ? Root()->GetComponent<ResultViewComponent>() : nullptr;
    if (_component.get() == nullptr) {
        MrgLog::LogError("ResultView: the screen has no ResultViewComponent");
    }
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<ResultViewMediator>(_component.get(), [this] { return _record; }));
}

void ResultView::OnShow(ViewCallback callback) {
    // A request dropped by the base (a load in flight, already shown) fills nothing, so taking
    // the values anyway changes nothing that is on screen.
    if (!IsLoading() && !IsShow()) {
        _record = ResultRecord::Now();
    }
    UIView::OnShow(std::move(callback));
}

void ResultView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(ResultViewMediator::NAME); }

}  // namespace flankfist
