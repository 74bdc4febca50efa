/*
 * Binds the settings screen's widgets to the live settings. Awake attaches the listeners, and
 * OnEnable loads the sliders and puts the pages in their starting state. After that the volume,
 * vibration and window handlers change a setting and call Refresh, which rewrites the captions
 * from the settings rather than from the widgets. The values live in GameSettings, GameGlobalData
 * and the engine's display mode, so the component keeps no copy. Widgets are checked for null
 * before use, so an asset may leave parts out.
 */
#include "game/ui/settings/SettingsViewComponent.h"

#include <cmath>
#include <string>

#include "engine/core/DisplayMode.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/feedback/AudioManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GameSettings.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Mediators.h"
#include "game/ui/settings/ControlsViewComponent.h"
#include "game/ui/settings/SettingsMenu.h"

namespace flankfist {
namespace {

// Rounds to the nearest whole number rather than cutting off: 0.456 gives 45.6 and so "46 %".
std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + " %"; }

void SetText(engine::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

void OnClick(engine::Button* button, std::function<void()> listener) {
    if (button != nullptr) button->onClick.AddListener(std::move(listener));
}

}  // namespace

void SettingsViewComponent::Awake() {
    for (engine::Slider* slider : {sliderMusic, sliderEffects}) {
        // The new value is ignored because OnVolume reads both sliders: the sound switch depends
        // on the two together.
        if (slider != nullptr) slider->onValueChanged.AddListener([this](float) { OnVolume(); });
    }
    OnClick(btnVibration, [this] {
        GameGlobalData::IsShake = !GameGlobalData::IsShake;
        Refresh();
    });
    OnClick(btnWindow, [this] {
        engine::display::SetFullscreen(!engine::display::IsFullscreen());
        Refresh();
    });
    OnClick(btnControls, [this] { ShowControls(true); });
    if (controls != nullptr) OnClick(controls->btnDone, [this] { ShowControls(false); });
    OnClick(btnReset, [this] { AskReset(true); });
    OnClick(btnResetNo, [this] { AskReset(false); });
    OnClick(btnResetYes, [this] { ConfirmReset(); });
    OnClick(btnBack, [] { SettingsMenu::Close(); });
    OnClick(btnQuitGame, [] { engine::Engine::Current().RequestQuit(); });
}

void SettingsViewComponent::OnEnable() {
    // With the sound switch off nothing is heard whatever the volumes say; the sliders show that.
    if (!GameGlobalData::isSound) {
        GameSettings::musicVolume = 0.0f;
        GameSettings::effectsVolume = 0.0f;
    }
    // Set without notifying, because OnVolume would otherwise run after the first slider and copy
    // the second one's old position over the effects volume.
    if (sliderMusic != nullptr) sliderMusic->SetValueWithoutNotify(GameSettings::musicVolume);
    if (sliderEffects != nullptr) sliderEffects->SetValueWithoutNotify(GameSettings::effectsVolume);
    if (btnQuitGame != nullptr) btnQuitGame->gameObject().SetActive(SettingsMenu::OpenedFrom() == SettingsMenu::From::Main);
    // These two calls undo whatever state the screen was left in, such as an open controls page.
    AskReset(false);
    ShowControls(false);
    Refresh();
}

bool SettingsViewComponent::Back() {
    if (confirmReset != nullptr && confirmReset->activeSelf()) {
        AskReset(false);
        return true;
    }
    if (controls != nullptr && controls->gameObject().activeSelf()) {
        // The controls page answers first: if it was listening for a key, only that stops and the
        // page stays up.
        if (!controls->Back()) ShowControls(false);
        return true;
    }
    SettingsMenu::Close();
    return false;
}

void SettingsViewComponent::OnVolume() {
    if (sliderMusic != nullptr) GameSettings::musicVolume = sliderMusic->value();
    if (sliderEffects != nullptr) GameSettings::effectsVolume = sliderEffects->value();
    // Worked out from the stored volumes, not from the sliders, so a volume whose slider is absent
    // still counts.
    GameGlobalData::isSound = GameSettings::musicVolume > 0.0f || GameSettings::effectsVolume > 0.0f;
    AudioManager::Instance().ApplySettingsVolume();
    Refresh();
}

void SettingsViewComponent::Refresh() {
    SetText(txtMusic, "Music  " + Percent(GameSettings::musicVolume));
    SetText(txtEffects, "Effects  " + Percent(GameSettings::effectsVolume));
    SetText(txtVibration, GameGlobalData::IsShake ? "Vibration: On" : "Vibration: Off");
    SetText(txtWindow, engine::display::IsFullscreen() ? "Display: Fullscreen" : "Display: Window");
}

// Confirmation and panel change together. Each way out of the confirmation has to come through
// here, or the panel would stay uninteractable.
void SettingsViewComponent::AskReset(bool ask) {
    if (confirmReset != nullptr) confirmReset->SetActive(ask);
    if (panel != nullptr) panel->SetInteractable(!ask);
}

// The controls page and the panel take turns: showing one deactivates the other.
void SettingsViewComponent::ShowControls(bool show) {
    if (controls != nullptr) controls->gameObject().SetActive(show);
    if (panel != nullptr) panel->gameObject().SetActive(!show);
}

void SettingsViewComponent::ConfirmReset() {
    // Done before the outcome is known, so that the panel takes input again on the failure path
    // too, which returns early.
    AskReset(false);
    if (!GameDataManager::Instance().ResetProgress()) {
        ApplicationFacade::Instance().SendNotification(Mediators::TIP_VIEW_SHOW,
                                                       std::string("Progress could not be reset"));
        return;
    }
    ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_REFRESHTXT);
    ApplicationFacade::Instance().SendNotification(Mediators::TIP_VIEW_SHOW, std::string("Progress reset"));
    // Called directly because the screen is already enabled: it reloads the sliders and captions
    // from the settings as they stand after the reset.
    OnEnable();
}

}  // namespace flankfist
