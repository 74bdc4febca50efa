#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace flankfist {

// A button with several looks, one image shown at a time (starting with `initIndex`).
class UIButtonWithMultiple : public engine::Component {
public:
    // Shows the image at `index` instead of the current one; the current index changes nothing,
    // and one outside the images is logged and ignored.
    void SetEnable(int index);
    int currentIndex() const { return _current; }

    engine::Button* btnClick = nullptr;
    std::vector<engine::Image*> imgContents;
    std::vector<engine::Text*> txtContents;
    int initIndex = 0;

protected:
    void Awake() override;

private:
    bool IsIndex(int index) const;

    int _current = 0;
};

}  // namespace flankfist
