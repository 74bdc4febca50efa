#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace flankfist {

// An on/off switch drawn as a slider: value 1 is on, 0 off, with an optional caption for each.
// The parts are set in the asset. Main thread only.
class SliderButton : public engine::Component {
public:
    static constexpr float SWITCH_SECONDS = 0.1f;

    // At once.
    void SetState(bool isOn);
    // Slides the value over SWITCH_SECONDS of real time (a paused game still shows it). The
    // animation is always played; `isAnim` is kept for the callers that pass it.
    void SetState(bool isOn, bool isAnim);

    bool isOn() const { return _isOn; }

    engine::Button* btnClick = nullptr;
    engine::Slider* sliderArea = nullptr;
    engine::Text* txtContent = nullptr;
    std::string openContent;
    std::string offContent;

private:
    void ShowCaption();

    bool _isOn = false;
};

}  // namespace flankfist
