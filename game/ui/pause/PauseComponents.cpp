/*
 * Ties the component names and property names used by assets to C++ classes and their members.
 * Each Register call names one class, and the calls chained to it bind one member each, through
 * Reference or Field.
 */
#include "game/ui/pause/PauseComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/pause/ShortcutButton.h"
#include "game/ui/pause/PauseViewComponent.h"
#include "game/ui/settings/BindingSlot.h"
#include "game/ui/settings/ControlsViewComponent.h"
#include "game/ui/settings/SettingsViewComponent.h"

namespace flankfist {

void RegisterPauseComponents(engine::ComponentRegistry& registry) {
    // The strings are what assets refer to, so a C++ member can be renamed freely while its string
    // stays, but changing a string breaks the assets that use it.
    registry.Register<ShortcutButton>("ShortcutButton").Field("opens", &ShortcutButton::opens);
    // Any of these links may stay unset: the component tests each pointer for null before using
    // it.
    registry.Register<PauseViewComponent>("PauseViewComponent")
        .Reference("menu", &PauseViewComponent::menu)
        .Reference("btnResume", &PauseViewComponent::btnResume)
        .Reference("btnRestart", &PauseViewComponent::btnRestart)
        .Reference("btnSettings", &PauseViewComponent::btnSettings)
        .Reference("btnQuit", &PauseViewComponent::btnQuit)
        .Reference("txtCount", &PauseViewComponent::txtCount);
    // The compiler checks the member pointer but not the string beside it, so a misspelt name
    // still builds. Here each string equals its member's name; a new member needs its own line to
    // be settable from an asset.
    registry.Register<SettingsViewComponent>("SettingsViewComponent")
        .Reference("sliderMusic", &SettingsViewComponent::sliderMusic)
        .Reference("txtMusic", &SettingsViewComponent::txtMusic)
        .Reference("sliderEffects", &SettingsViewComponent::sliderEffects)
        .Reference("txtEffects", &SettingsViewComponent::txtEffects)
        .Reference("btnVibration", &SettingsViewComponent::btnVibration)
        .Reference("txtVibration", &SettingsViewComponent::txtVibration)
        .Reference("btnWindow", &SettingsViewComponent::btnWindow)
        .Reference("txtWindow", &SettingsViewComponent::txtWindow)
        .Reference("panel", &SettingsViewComponent::panel)
        .Reference("btnControls", &SettingsViewComponent::btnControls)
        .Reference("controls", &SettingsViewComponent::controls)
        .Reference("btnReset", &SettingsViewComponent::btnReset)
        .Reference("confirmReset", &SettingsViewComponent::confirmReset)
        .Reference("btnResetYes", &SettingsViewComponent::btnResetYes)
        .Reference("btnResetNo", &SettingsViewComponent::btnResetNo)
        .Reference("btnBack", &SettingsViewComponent::btnBack)
        .Reference("btnQuitGame", &SettingsViewComponent::btnQuitGame);
    registry.Register<ControlsViewComponent>("ControlsViewComponent")
        .Reference("txtMessage", &ControlsViewComponent::txtMessage)
        .Reference("btnDefaults", &ControlsViewComponent::btnDefaults)
        .Reference("btnDone", &ControlsViewComponent::btnDone);
    // These members are bound with Field, as `opens` is above, rather than with Reference as the
    // screen parts are.
    registry.Register<BindingSlot>("BindingSlot")
        .Field("action", &BindingSlot::action)
        .Field("device", &BindingSlot::device)
        .Field("slot", &BindingSlot::slot);
}

}  // namespace flankfist
