#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

class MainViewComponent;

// The main screen: chapters, upgrades and money. Binds the MainViewComponent on its root and
// registers MainViewMediator once the screen has loaded.
class MainView : public UIView {
public:
    static constexpr const char* NAME = "MainView";

    MainView() : UIView("Main.ui_mainview", GameGlobalData::LAYER_UI_50) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;
    void OnRemove() override;

    // Null until the screen is loaded (or when the template lacks it, which is logged).
    MainViewComponent* component = nullptr;
};

}  // namespace flankfist
