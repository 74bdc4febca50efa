#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

// The battle screen: stage title and kill counter. Its mediator comes with the screen itself.
class BattleView : public UIView {
public:
    static constexpr const char* NAME = "BattleView";

    BattleView() : UIView("BattleView.ui_battleview", GameGlobalData::LAYER_UI_90) {}
    const char* viewName() const override { return NAME; }
};

}  // namespace flankfist
