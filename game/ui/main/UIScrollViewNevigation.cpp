/*
 * Turns a request to show a row into an anchored position for the list's content. NevigateVertical
 * stores the item and the frame number, and Update performs the scroll in a later frame;
 * NevigateVerticalNow skips the wait. Both end in ScrollTo, which measures the rows afresh and
 * derives the offset from the row's number.
 */
#include "game/ui/main/UIScrollViewNevigation.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

// A row laid out a rounding error short of its place still counts as that row.
constexpr float ROW_TOLERANCE = 1e-3f;

// The child index of `item` under `parent`; -1 when it is not one of its children.
int ChildIndex(const engine::GameObject& parent, const engine::GameObject& item) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (&parent.child(i) == &item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void UIScrollViewNevigation::NevigateVertical(engine::RectTransform* item) {
    if (content == nullptr || item == nullptr) {
        return;
    }
    _pending = item;
    _requestFrame = engine::Time::frameCount();
}

void UIScrollViewNevigation::NevigateVerticalNow(engine::RectTransform* item) {
    _pending = nullptr;
    if (content != nullptr && item != nullptr) {
        ScrollTo(*item);
    }
}

void UIScrollViewNevigation::Update() {
    // A request made in frame 10 is passed over by an Update in frame 10 and served in frame 11,
    // whichever of the two runs first.
    if (!_pending || engine::Time::frameCount() <= _requestFrame) {
        return;
    }
    // The row may have been destroyed while the request waited; the request is then dropped
    // without a message.
    engine::RectTransform* item = _pending && !_pending->gameObject().isDestroyed() ? _pending.get() : nullptr;
    _pending = nullptr;
    if (item != nullptr && content != nullptr) {
        ScrollTo(*item);
    }
}

void UIScrollViewNevigation::ScrollTo(engine::RectTransform& item) {
    const engine::GameObject& list = content->gameObject();
    const int index = ChildIndex(list, item.gameObject());
    if (index < 0) {
        MrgLog::LogError("UIScrollViewNevigation: ", item.gameObject().Path(), " is not a row of ", list.Path());
        return;
    }
    const engine::Rect listRect = content->rect();
    std::vector<engine::Rect> rows;
    engine::ui_layout::ChildRects(list, listRect, rows);
    // Relies on ChildRects giving its rectangles in child order, since the child index picks the
    // row.
    const engine::Rect row = rows.at(static_cast<std::size_t>(index));
    // Without this check a row of no height in a list without spacing would make the division
    // below divide by zero.
    if (row.height <= 0.0f) {
        MrgLog::LogError("UIScrollViewNevigation: ", item.gameObject().Path(), " has no height to scroll by");
        return;
    }
    float padding = 0.0f;
    float spacing = 0.0f;
    if (const auto* layout = list.GetComponent<engine::VerticalLayoutGroup>(); layout != nullptr && layout->enabled()) {
        padding = layout->padding().top;
        spacing = layout->spacing();
    }
    // Rows sit one height and one spacing apart, so that is what a row number counts in.
    const float fromTop = listRect.max().y - row.max().y;
    // With height 100, spacing 10 and top padding 20, the third row lies 240 down: (240 - 20) /
    // 110 = 2, and y becomes 100 * 2 + 10 * 3 = 230. The tolerance lets a quotient of 1.9999 still
    // count as 2.
    const float count = std::floor((fromTop - padding) / (row.height + spacing) + ROW_TOLERANCE);
    const engine::Vec2 at = content->anchoredPosition();
    content->SetAnchoredPosition({at.x, row.height * count + spacing * (count + 1.0f)});
    if (scrollRect != nullptr) {
        scrollRect->StopMovement();
    }
}

}  // namespace flankfist
