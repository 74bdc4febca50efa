#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace engine {
class GameObject;
}

namespace flankfist {

// The battle backdrop, on the lowest UI layer. Binds its child "root_uiitem", which holds the
// chapter's backdrop layers. Its mediator comes with the screen itself.
class BackgroundView : public UIView {
public:
    static constexpr const char* NAME = "BackgroundView";

    BackgroundView() : UIView("BackgroundView.ui_backgroundview", GameGlobalData::LAYER_UI_20) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;

    // Null until the screen is loaded (or when the template lacks the child, which is logged).
    engine::GameObject* rootItem = nullptr;
};

}  // namespace flankfist
