#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// A picture with a caption on it, the two parts set in the asset for the screens to fill.
class UIImageWithText : public engine::Component {
public:
    engine::Image* imgBg = nullptr;
    engine::Text* txtConten = nullptr;
};

}  // namespace flankfist
