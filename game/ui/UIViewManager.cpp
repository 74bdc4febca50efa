/*
 * Keeps the game's screens in a map keyed by view name and turns show and hide requests into calls
 * on the view found there. Start-up fills the map through RegisterViewInit. A show then runs from
 * the lookup to the view's OnShow and on to a notification sent through ApplicationFacade, which
 * waits for the view's callback. The map owns the views, so dropping an entry destroys that view
 * object.
 */
#include "game/ui/UIViewManager.h"

#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/StageLayers.h"
#include "game/ui/BackgroundView.h"
#include "game/ui/BattleView.h"
#include "game/ui/ContinueView.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/TipView.h"
#include "game/ui/pause/PauseView.h"
#include "game/ui/settings/SettingsView.h"

namespace flankfist {

void UIViewManager::UIViewInit() {
    ApplicationFacade::Instance();
    StageLayers& layers = StageLayers::Instance();
    layers.BindScene();
    RegisterViewInit();
    layers.LayerInit();
}

void UIViewManager::RegisterViewInit() {
    RegisterView(std::make_unique<MainView>());
    RegisterView(std::make_unique<BattleView>());
    RegisterView(std::make_unique<BackgroundView>());
    RegisterView(std::make_unique<ContinueView>());
    RegisterView(std::make_unique<ResultView>());
    RegisterView(std::make_unique<TipView>());
    RegisterView(std::make_unique<PauseView>());
    RegisterView(std::make_unique<SettingsView>());
}

// Takes ownership of the view. When the name is already taken the first view stays, and the new
// one is destroyed on return without its OnRegister having run.
void UIViewManager::RegisterView(std::unique_ptr<UIView> view) {
    if (view == nullptr) {
        return;
    }
    const std::string name = view->viewName();
    if (_viewDic.contains(name)) {
        MrgLog::LogError("View register is contain:", name);
        return;
    }
    view->OnRegister();
    _viewDic.emplace(name, std::move(view));
}

void UIViewManager::RemoveView(const std::string& viewName) {
    const auto found = _viewDic.find(viewName);
    if (found == _viewDic.end()) {
        MrgLog::LogError("View register is null:", viewName);
        return;
    }
    // OnRemove runs while the view is still alive and registered; the erase after it destroys the
    // view.
    found->second->OnRemove();
    _viewDic.erase(found);
}

// The map keeps ownership, so the pointer holds only until RemoveView or Reset drops the view.
UIView* UIViewManager::GetView(const std::string& viewName) const {
    const auto found = _viewDic.find(viewName);
    return found != _viewDic.end() ? found->second.get() : nullptr;
}

void UIViewManager::ShowViewByName(const char* viewName, engine::mvc::Notification notification) {
    UIView* view = GetView(viewName);
    if (view == nullptr) {
        MrgLog::LogError("ShowView is null:", viewName);
        return;
    }
    // The callback owns the notification because a first show completes on a later frame, when
    // this call's parameter is gone.
    view->OnShow([notification = std::move(notification)] {
        ApplicationFacade::Instance().SendNotification(notification);
    });
}

void UIViewManager::HideViewByName(const char* viewName) {
    UIView* view = GetView(viewName);
    if (view == nullptr) {
        MrgLog::LogError("ShowView is null:", viewName);
        return;
    }
    view->OnHide(nullptr);
}

void UIViewManager::Reset() {
    _viewDic.clear();
    StageLayers::Instance().Reset();
}

}  // namespace flankfist
