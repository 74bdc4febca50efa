#pragma once

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

class PauseViewComponent;

// The pause overlay, above the battle and its result screens, below the settings and the tips.
class PauseView : public UIView {
public:
    static constexpr const char* NAME = "PauseView";

    PauseView() : UIView("Pause.ui_pauseview", GameGlobalData::LAYER_UI_100) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;

    PauseViewComponent* component() const { return _component.get(); }

private:
    engine::ComponentRef<PauseViewComponent> _component;
};

}  // namespace flankfist
