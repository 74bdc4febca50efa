#pragma once

#include <memory>

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace engine {
class GameObject;
}

namespace flankfist {

class UIBackgroundItem;

// The battle backdrop, on the lowest UI layer. Binds its child "root_uiitem", which holds the
// chapter's backdrop, and registers BackgroundViewMediator once loaded. The backdrop survives
// hiding, so the next battle on the same backdrop reuses it.
class BackgroundView : public UIView {
public:
    static constexpr const char* NAME = "BackgroundView";

    BackgroundView()
        : UIView("BackgroundView.ui_backgroundview", GameGlobalData::LAYER_UI_20),
          _handle(std::make_shared<BackgroundView*>(this)) {}
    ~BackgroundView() override { *_handle = nullptr; }
    const char* viewName() const override { return NAME; }
    void OnInit() override;
    void OnRemove() override;

    // The backdrop shown, or null (none yet, one loading, or its object is gone).
    UIBackgroundItem* item() const { return _item.get(); }
    // Replaces the backdrop; the previous one's object is destroyed. Null only drops it.
    void SetItem(UIBackgroundItem* next);

    // Lets the mediator, which the facade owns and may outlive the view (tests tearing down in
    // either order), find out whether the view is still there.
    std::weak_ptr<BackgroundView* const> handle() const { return _handle; }

    // Null until the screen is loaded (or when the template lacks the child, which is logged).
    engine::GameObject* rootItem = nullptr;

private:
    engine::ComponentRef<UIBackgroundItem> _item;
    std::shared_ptr<BackgroundView*> _handle;
};

}  // namespace flankfist
