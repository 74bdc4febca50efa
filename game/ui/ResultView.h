#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

// The result screen that pays the reward. Its mediator comes with the screen itself.
class ResultView : public UIView {
public:
    static constexpr const char* NAME = "ResultView";

    ResultView() : UIView("Result.ui_resultview", GameGlobalData::LAYER_UI_90) {}
    const char* viewName() const override { return NAME; }
};

}  // namespace flankfist
