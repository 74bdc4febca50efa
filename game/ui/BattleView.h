#pragma once

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

class BattleViewComponent;

// The battle screen: the two strike buttons, the stage title and the kill counter. Binds the
// BattleViewComponent on its root and registers BattleViewMediator once loaded.
class BattleView : public UIView {
public:
    static constexpr const char* NAME = "BattleView";

    BattleView() : UIView("BattleView.ui_battleview", GameGlobalData::LAYER_UI_90) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;
    void OnRemove() override;

    // Null until the screen is loaded, or when its root lacks the component (logged).
    BattleViewComponent* component() const { return _component.get(); }

private:
    engine::ComponentRef<BattleViewComponent> _component;
};

}  // namespace flankfist
