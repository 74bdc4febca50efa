#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace flankfist {

class ControlsViewComponent;

// The settings screen: music and effects volume (heard as the sliders move; both at 0 is the
// sound switch off, either above 0 turns it on), vibration on or off, window or full screen, the
// controls page (key bindings), reset progress behind a confirmation, back, and quit the game when
// opened from the main screen.
// The parts are set in its asset; each time the screen shows it reads the live values again.
class SettingsViewComponent : public engine::Component {
public:
    engine::Slider* sliderMusic = nullptr;
    engine::Text* txtMusic = nullptr;
    engine::Slider* sliderEffects = nullptr;
    engine::Text* txtEffects = nullptr;
    engine::Button* btnVibration = nullptr;
    engine::Text* txtVibration = nullptr;
    engine::Button* btnWindow = nullptr;
    engine::Text* txtWindow = nullptr;
    engine::CanvasGroup* panel = nullptr;  // everything but the confirmation; out of reach while it is up
    engine::Button* btnControls = nullptr;
    ControlsViewComponent* controls = nullptr;  // its own page, in place of the panel while shown
    engine::Button* btnReset = nullptr;
    engine::GameObject* confirmReset = nullptr;  // the "are you sure" panel, hidden until asked
    engine::Button* btnResetYes = nullptr;
    engine::Button* btnResetNo = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnQuitGame = nullptr;

    // Hides the confirmation if it is up, or goes back from the controls page (true), else closes
    // the screen (false).
    bool Back();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnVolume();
    void Refresh();
    void AskReset(bool ask);
    void ShowControls(bool show);
    void ConfirmReset();
};

}  // namespace flankfist
