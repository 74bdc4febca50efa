#pragma once

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

class ContinueViewComponent;

// The continue offer after a defeat, with its countdown. Binds the ContinueViewComponent on its
// root and registers ContinueViewMediator once loaded.
class ContinueView : public UIView {
public:
    static constexpr const char* NAME = "ContinueView";

    ContinueView() : UIView("Continue.ui_continueview", GameGlobalData::LAYER_UI_90) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;
    void OnRemove() override;

    ContinueViewComponent* component() const { return _component.get(); }

private:
    engine::ComponentRef<ContinueViewComponent> _component;
};

}  // namespace flankfist
