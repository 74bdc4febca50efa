#pragma once

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

class TipViewComponent;

// The message strip on the topmost layer. Its first load passes on no callback, so the
// "TIP_VIEW_SHOW" that asked for it is not delivered (at start-up it carries no text anyway).
// Binds the TipViewComponent on its root and registers TipViewMediator once loaded.
class TipView : public UIView {
public:
    static constexpr const char* NAME = "TipView";

    TipView() : UIView("ui_tipview", GameGlobalData::LAYER_UI_130) {}
    const char* viewName() const override { return NAME; }
    void OnLoad(ViewCallback callback) override;
    void OnInit() override;
    void OnRemove() override;

private:
    engine::ComponentRef<TipViewComponent> _component;
};

}  // namespace flankfist
