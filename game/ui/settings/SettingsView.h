#pragma once

#include "engine/core/ComponentRef.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/UIView.h"

namespace flankfist {

class SettingsViewComponent;

// The settings screen, above the pause overlay and every other screen but the tips.
class SettingsView : public UIView {
public:
    static constexpr const char* NAME = "SettingsView";

    SettingsView() : UIView("Settings.ui_settingsview", GameGlobalData::LAYER_UI_110) {}
    const char* viewName() const override { return NAME; }
    void OnInit() override;

    SettingsViewComponent* component() const { return _component.get(); }

private:
    engine::ComponentRef<SettingsViewComponent> _component;
};

}  // namespace flankfist
