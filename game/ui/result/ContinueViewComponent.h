#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace flankfist {

class CountDownComponent;

// The parts of the continue screen, set in its asset; all are objects of the same screen.
class ContinueViewComponent : public engine::Component {
public:
    engine::Text* txt_title = nullptr;     // caption from the asset
    engine::Text* txt_revive = nullptr;    // caption from the asset
    engine::Text* txt_time = nullptr;      // whole seconds left
    engine::Button* btn_bgBtn = nullptr;   // covers the background: a tap takes a second off
    engine::Button* btn_revive = nullptr;
    CountDownComponent* _countDownTime = nullptr;
};

}  // namespace flankfist
