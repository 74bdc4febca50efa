/*
 * Keeps an on/off flag and shows it through a slider and a caption, either of which may be absent.
 * Both SetState overloads store the flag first and finish in ShowCaption, which reads it, so the
 * caption changes at once even while the slider is still moving.
 */
#include "game/ui/widgets/SliderButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace flankfist {

void SliderButton::SetState(bool isOn) {
    _isOn = isOn;
    if (sliderArea != nullptr) {
        sliderArea->SetValue(isOn ? 1.0f : 0.0f);
    }
    ShowCaption();
}

void SliderButton::SetState(bool isOn, bool /*isAnim*/) {
    _isOn = isOn;
    if (sliderArea != nullptr && engine::TweenManager::HasCurrent()) {
        // The tween calls its lambdas after this method has returned, so they hold their own
        // reference and test it on every call.
        engine::ComponentRef<engine::Slider> slider = sliderArea;
        engine::TweenManager::Current()
            .To([slider] { return slider ? slider->value() : 0.0f; },
                [slider](float value) {
                    if (slider) {
                        slider->SetValue(value);
                    }
                },
                isOn ? 1.0f : 0.0f, SWITCH_SECONDS)
            .SetRealTime()
            .SetLink(sliderArea->gameObject());
    } else if (sliderArea != nullptr) {
        sliderArea->SetValue(isOn ? 1.0f : 0.0f);
    }
    ShowCaption();
}

void SliderButton::ShowCaption() {
    if (txtContent != nullptr) {
        txtContent->SetText(_isOn ? openContent : offContent);
    }
}

}  // namespace flankfist
