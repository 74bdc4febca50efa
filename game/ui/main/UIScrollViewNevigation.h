#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ComponentRef.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace flankfist {

// Scrolls a vertical list so that a chosen row is at its top. The rows are the children of
// `content`, usually placed by a VerticalLayoutGroup on it (its top padding and spacing count;
// without one both are 0). The request waits one frame, so a row added or resized this frame is
// measured where the layout puts it. Main thread only.
class UIScrollViewNevigation : public engine::Component {
public:
    // The scroll area moving `content`; a glide it has under way is stopped so the row stays put.
    engine::ScrollRect* scrollRect = nullptr;
    // The window the list is seen through (the scroll area's viewport).
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;

    // Next frame: with the row's height h, its distance d from the content's top edge, the top
    // padding p and spacing s, the row number is floor((d - p) / (h + s)) and the content's
    // anchored y becomes h * count + s * (count + 1), its x kept. Nothing happens without content
    // or item; an item that is not a child of the content is reported and skipped. A later
    // request replaces one still waiting.
    void NevigateVertical(engine::RectTransform* item);
    // The same scroll this frame, for rows already laid out (a script acting within one frame);
    // a request still waiting is dropped.
    void NevigateVerticalNow(engine::RectTransform* item);

protected:
    void Update() override;

private:
    void ScrollTo(engine::RectTransform& item);

    engine::ComponentRef<engine::RectTransform> _pending;
    std::int64_t _requestFrame = 0;
};

}  // namespace flankfist
