#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace flankfist {

// The parts of the tip screen, set in its asset; all are objects of the same screen.
class TipViewComponent : public engine::Component {
public:
    engine::GameObject* rectTranTip = nullptr;     // the message panel, inactive while no message shows
    engine::CanvasGroup* canvasGroupTip = nullptr;  // the panel's opacity
    engine::Text* txtTip = nullptr;
};

}  // namespace flankfist
