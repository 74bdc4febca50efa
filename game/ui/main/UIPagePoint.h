#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace flankfist {

// Page dots: `imgPoint` is the template dot; OnInit makes exactly the number asked for visible,
// copying the template beside it (same parent, size and picture) when there are too few and
// hiding the surplus. Dots are unselected until SetSelectState picks one.
class UIPagePoint : public engine::Component {
public:
    static constexpr engine::Color SELECTED{255 / 255.0f, 219 / 255.0f, 50 / 255.0f, 1.0f};
    static constexpr engine::Color UNSELECTED{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1.0f};

    void OnInit(int pointCount);
    // An index without a dot is ignored.
    void SetSelectState(int index, bool isSelect);
    // Every dot made so far, the template first.
    const std::vector<engine::Image*>& points() const { return _points; }

    engine::Image* imgPoint = nullptr;

private:
    engine::Image& CopyOfTemplate();

    std::vector<engine::Image*> _points;
};

}  // namespace flankfist
