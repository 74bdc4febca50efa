/*
 * Decides what a pause request does from the screens now up, checking settings first, then the
 * battle, then the pause overlay. It keeps no state of its own.
 */
#include "game/ui/BattlePause.h"

#include "game/ui/BattleView.h"
#include "game/ui/ContinueView.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/pause/PauseMenu.h"
#include "game/ui/settings/SettingsMenu.h"

namespace flankfist {
namespace {

// A view that the manager does not have counts as not shown.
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
    const bool pressed = request == PauseRequest::Pressed;
    // Returning here even when nothing was closed keeps a request from also reaching the pause
    // overlay or main screen.
    if (SettingsMenu::IsOpen()) {
        if (pressed) SettingsMenu::Close();
        return;
    }
    if (!BattleBeingFought()) {
        if (pressed && Shown(MainView::NAME)) SettingsMenu::Open(SettingsMenu::From::Main);
        return;
    }
    if (!PauseMenu::IsOpen()) {
        PauseMenu::Open();
    } else if (pressed && PauseMenu::IsCounting()) {
        PauseMenu::CancelResume();
    } else if (pressed) {
        PauseMenu::BeginResume();
    }
}

}  // namespace flankfist
