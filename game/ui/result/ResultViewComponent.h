#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// The parts of the result screen, set in its asset; all are objects of the same screen.
class ResultViewComponent : public engine::Component {
public:
    engine::Text* txt_title = nullptr;      // "Level" and the stage number
    engine::Text* txt_level = nullptr;      // an empty rich text in the verdict's colour
    engine::Text* txt_total = nullptr;      // the verdict
    engine::Text* txt_goldCount = nullptr;  // the gold paid
    engine::Button* btn_restart = nullptr;  // fight the same chapter again from its first stage
    engine::Button* btn_remain = nullptr;   // back to the main screen
    engine::Text* txt_restart = nullptr;    // caption from the asset
    engine::Text* txt_remain = nullptr;     // caption from the asset
    // Optional: the band behind the verdict, dark under the yellow "COMPLETED!" and light under
    // the blue "FAILED" so that either reads.
    engine::Image* img_verdict = nullptr;
};

}  // namespace flankfist
