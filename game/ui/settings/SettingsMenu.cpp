/*
 * Shows and hides the settings screen through the UI view manager and writes the settings out on
 * closing.
 */
#include "game/ui/settings/SettingsMenu.h"

#include "game/progress/GameSettings.h"
#include "game/base/MrgLog.h"
#include "game/flow/Mediators.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/settings/SettingsView.h"

namespace flankfist::SettingsMenu {
namespace {

From openedFrom = From::Main;

}  // namespace

void Open(From from) {
    // Set before the view is shown, since SettingsViewComponent::OnEnable reads it to decide
    // whether the quit button appears.
    openedFrom = from;
    UIViewManager::Instance().ShowView<SettingsView>(Mediators::SETTINGS_VIEW_INIT);
}

void Close() {
    UIViewManager::Instance().HideView<SettingsView>();
    if (!GameSettings::Save()) MrgLog::LogError("settings: could not be written; they hold until the game ends");
}

bool IsOpen() {
    const UIView* view = UIViewManager::Instance().GetView(SettingsView::NAME);
    // A view that is still loading counts as open.
    return view != nullptr && (view->IsShow() || view->IsLoading());
}

From OpenedFrom() { return openedFrom; }

}  // namespace flankfist::SettingsMenu
