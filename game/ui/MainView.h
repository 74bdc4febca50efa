#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

// The main screen: chapters, upgrades and money. Its mediator comes with the screen itself.
class MainView : public UIView {
public:
    static constexpr const char* NAME = "MainView";

    MainView() : UIView("Main.ui_mainview", GameGlobalData::LAYER_UI_50) {}
    const char* viewName() const override { return NAME; }
};

}  // namespace flankfist
