#include "game/ui/BattlePause.h"

#include "game/progress/GameGlobalData.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/BattleView.h"
#include "game/flow/Commands.h"
#include "game/ui/ContinueView.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"

namespace flankfist {
namespace {

bool Shown(const char* viewName) {
    const UIView* view = UIViewManager::Instance().GetView(viewName);
    return view != nullptr && view->IsShow();
}

// A battle on screen with neither the continue offer nor the result over it.
bool BattleBeingFought() {
    return Shown(BattleView::NAME) && !Shown(ContinueView::NAME) && !Shown(ResultView::NAME);
}

}  // namespace

void RequestPause(PauseRequest request) {
    if (!BattleBeingFought()) return;
    if (!GameGlobalData::isPause) {
        ApplicationFacade::Instance().SendNotification(Commands::GAME_PAUSE);
    } else if (request == PauseRequest::Pressed) {
        ApplicationFacade::Instance().SendNotification(Commands::GAME_RESUME);
    }
}

}  // namespace flankfist
