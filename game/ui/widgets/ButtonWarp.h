#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// A button with a caption, a picture and two state pictures: the "enabled" one shows while it is
// enabled, the "disabled" one otherwise. The parts are set in the asset; absent ones are skipped.
class ButtonWarp : public engine::Component {
public:
    void SetEnable(bool isEnable);

    engine::Button* btnClick = nullptr;
    engine::Text* txtContent = nullptr;
    engine::Image* imgContent = nullptr;
    engine::Image* imgEnable = nullptr;
    engine::Image* imgDisable = nullptr;
};

}  // namespace flankfist
