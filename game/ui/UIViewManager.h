#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/mvc/Notification.h"
#include "game/base/Singleton.h"
#include "game/ui/UIView.h"

namespace flankfist {

// Owns the registry of views and shows or hides them by class on behalf of the game's commands.
// At start-up it also builds the stage's layers (StageLayers), which screens are placed under.
// Main thread only.
class UIViewManager : public Singleton<UIViewManager> {
public:
    // Binds the stage's layers to the scene ("MainCamera", "MainCanvas") and measures the screen,
    // then registers the views and builds the layers. Once per run, after the facade exists.
    // Calling it again while the layers live logs "UILayer name is exist<key>" for each and
    // changes nothing.
    void UIViewInit();

    // Shows the registered view of class T; once it is ready, `notificationName` is sent with
    // `body` (if any). A view loading or already shown drops the notification.
    template <class T>
    void ShowView(const std::string& notificationName) {
        ShowViewByName(T::NAME, engine::mvc::Notification(notificationName));
    }
    template <class T, class Body>
    void ShowView(const std::string& notificationName, Body&& body) {
        ShowViewByName(T::NAME, engine::mvc::Notification(notificationName, std::forward<Body>(body)));
    }
    template <class T>
    void HideView() {
        HideViewByName(T::NAME);
    }

    void RegisterView(std::unique_ptr<UIView> view);
    void RemoveView(const std::string& viewName);
    UIView* GetView(const std::string& viewName) const;

    // Forgets views and the stage's layers and bound camera and canvas (their objects stay). For
    // tests that bring up a fresh scene in the same process.
    void Reset();

private:
    friend class Singleton<UIViewManager>;
    UIViewManager() = default;

    void RegisterViewInit();
    void ShowViewByName(const char* viewName, engine::mvc::Notification notification);
    void HideViewByName(const char* viewName);

    std::map<std::string, std::unique_ptr<UIView>> _viewDic;
};

}  // namespace flankfist
