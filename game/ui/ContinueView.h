#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

// The continue offer after a defeat. Its mediator comes with the screen itself.
class ContinueView : public UIView {
public:
    static constexpr const char* NAME = "ContinueView";

    ContinueView() : UIView("Continue.ui_continueview", GameGlobalData::LAYER_UI_90) {}
    const char* viewName() const override { return NAME; }
};

}  // namespace flankfist
