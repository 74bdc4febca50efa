#pragma once

#include <vector>

#include "game/services/CustomEventHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// A pointer-event forwarder that also holds the several pictures and captions of its object, for
// the screen that sets its callbacks to restyle them.
class UIEventHandlerWithMultiple : public CustomEventHandler {
public:
    std::vector<engine::Image*> imgContents;
    std::vector<engine::Text*> txtContents;
};

}  // namespace flankfist
