/*
 * Drives the pause overlay by combining three things: the view shown by UIViewManager, the ducking
 * of the music, and the notifications that pause, resume or leave the battle. Resuming, quitting
 * and restarting all pass through Close, so the music comes back up on each way out.
 */
#include "game/ui/pause/PauseMenu.h"

#include "game/feedback/AudioManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/pause/PauseView.h"
#include "game/ui/pause/PauseViewComponent.h"
#include "game/ui/settings/SettingsMenu.h"

namespace flankfist::PauseMenu {
namespace {

// Null unless the overlay is actually shown, which makes the resume calls do nothing while it is
// still loading. The cast relies on the view registered under PauseView::NAME being a PauseView.
PauseViewComponent* Overlay() {
    auto* view = static_cast<PauseView*>(UIViewManager::Instance().GetView(PauseView::NAME));
    return view != nullptr && view->IsShow() ? view->component() : nullptr;
}

void Send(const char* name) { ApplicationFacade::Instance().SendNotification(name); }

void Close() {
    UIViewManager::Instance().HideView<PauseView>();
    AudioManager::Instance().SetMusicDucked(false);
}

}  // namespace

void Open() {
    // A battle that is already paused gets no second pause notification.
    if (!GameGlobalData::isPause) Send(Commands::GAME_PAUSE);
    AudioManager::Instance().SetMusicDucked(true);
    UIViewManager::Instance().ShowView<PauseView>(Mediators::PAUSE_VIEW_INIT);
}

bool IsOpen() {
    const UIView* view = UIViewManager::Instance().GetView(PauseView::NAME);
    // Loading counts as open, so this can be true while Overlay() still gives null.
    return view != nullptr && (view->IsShow() || view->IsLoading());
}

void BeginResume() {
    if (PauseViewComponent* overlay = Overlay()) overlay->BeginCount();
}

void CancelResume() {
    if (PauseViewComponent* overlay = Overlay()) overlay->ShowMenu();
}

bool IsCounting() {
    const PauseViewComponent* overlay = Overlay();
    return overlay != nullptr && overlay->IsCounting();
}

void FinishResume() {
    Close();
    Send(Commands::GAME_RESUME);
}

void RestartChapter() {
    // Read before leaving and written back afterwards, so the choice survives whatever the return
    // to the main screen does to it. Both values must be in place before GAME_LOAD is sent.
    const int chapter = GameGlobalData::CurSelectChapter;
    QuitToMain();
    GameGlobalData::CurSelectChapter = chapter;
    GameGlobalData::CurEnterLevelID = 0;
    Send(Commands::GAME_LOAD);
}

void QuitToMain() {
    Close();
    Send(Commands::GAME_MAIN_FROM_BATTLE);
}

void OpenSettings() { SettingsMenu::Open(SettingsMenu::From::Pause); }

}  // namespace flankfist::PauseMenu
