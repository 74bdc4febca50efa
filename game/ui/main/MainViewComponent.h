#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace flankfist {

class SliderControl;

// What the main screen's template exposes to its mediator: the start button, the containers of
// the chapter entries and property rows, the money and hero texts, the page title and the page
// scroller. Every reference is set in the template; the mediator copes with a missing one.
class MainViewComponent : public engine::Component {
public:
    engine::Button* btnStart = nullptr;
    engine::GameObject* levelParent = nullptr;
    engine::GameObject* propertyParent = nullptr;
    engine::Text* txt_atkNum = nullptr;
    engine::Text* txt_hpNum = nullptr;
    engine::Text* txt_gold = nullptr;
    engine::Text* txt_diamond = nullptr;
    engine::Text* txt_tabTitle = nullptr;
    // "SliderControl" in the template.
    SliderControl* sliderControl = nullptr;
};

}  // namespace flankfist
