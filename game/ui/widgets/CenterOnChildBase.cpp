/*
 * Turns a scroll area into a pager. BuildPages lists the active children and works out a
 * normalised position for each page. Choosing a page, by index, by a step left or right or by
 * letting go of a drag, ends in GoToPage, which only stores the target; Update then moves the
 * scroll area towards it frame by frame. Pages are built on demand: the methods that choose one
 * first call EnsurePages, supplied by the derived class, if the page array is empty.
 */
#include "game/ui/widgets/CenterOnChildBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/MrgLog.h"

namespace flankfist {

void CenterOnChildBase::Awake() { scrollRect = gameObject().GetComponent<engine::ScrollRect>(); }

void CenterOnChildBase::BuildPages(bool withSpacers) {
    _withSpacers = withSpacers;
    items.clear();
    pageArray.clear();
    if (UIGrid != nullptr) {
        for (std::size_t i = 0; i < UIGrid->childCount(); ++i) {
            engine::GameObject& child = UIGrid->child(i);
            if (child.activeSelf() && std::find(items.begin(), items.end(), &child) == items.end()) {
                items.push_back(&child);
            }
        }
    }
    // Five active children with spacers give 3 pages, at 0, 0.5 and 1. The max keeps fewer than
    // two children from giving a negative count.
    pageCount = std::max(0, static_cast<int>(items.size()) - (withSpacers ? 2 : 0));
    for (int i = 0; i < pageCount; ++i) {
        // One page alone sits at 0 rather than dividing by zero.
        pageArray.push_back(pageCount > 1 ? static_cast<float>(i) / static_cast<float>(pageCount - 1) : 0.0f);
    }
    // Keeps the chosen page in range when a rebuild finds fewer pages; the inner max gives clamp a
    // valid upper bound of 0 when there are none.
    currentPage = std::clamp(currentPage, 0, std::max(0, pageCount - 1));
}

float CenterOnChildBase::CurrentPosition() const {
    if (scrollRect == nullptr) {
        return targetPagePosition;
    }
    return scrollRect->horizontal() ? scrollRect->horizontalNormalizedPosition()
                                    : scrollRect->verticalNormalizedPosition();
}

void CenterOnChildBase::Update() {
    if (isDrag || scrollRect == nullptr) {
        return;
    }
    // The share of the remaining distance covered this frame: speed 8 and a 0.05 s frame give 0.4,
    // so from 0 towards 1 the position becomes 0.4, then 0.64. The cap at 1 makes a long frame
    // land on the target instead of passing it.
    const float t = std::min(1.0f, scrollSpeed * engine::Time::deltaTime());
    const float now = CurrentPosition();
    const float next = now + (targetPagePosition - now) * t;
    if (scrollRect->horizontal()) {
        scrollRect->SetHorizontalNormalizedPosition(next);
    } else {
        scrollRect->SetVerticalNormalizedPosition(next);
    }
}

void CenterOnChildBase::OnBeginDrag(engine::PointerEventData& /*data*/) {
    isDrag = true;
    DragBegan();
}

void CenterOnChildBase::OnEndDrag(engine::PointerEventData& /*data*/) {
    isDrag = false;
    if (pageArray.empty()) {
        EnsurePages();
    }
    if (!pageArray.empty()) {
        const float released = CurrentPosition();
        int nearest = 0;
        for (int i = 1; i < static_cast<int>(pageArray.size()); ++i) {
            // The strict comparison keeps the lower index on a tie: with pages at 0, 0.5 and 1, a
            // release at 0.25 picks page 0.
            if (std::fabs(pageArray[i] - released) < std::fabs(pageArray[nearest] - released)) {
                nearest = i;
            }
        }
        GoToPage(nearest);
    }
    DragEnded();
}

// Does no range check of its own, so callers must pass an index that lies inside pageArray.
void CenterOnChildBase::GoToPage(int index) {
    currentPage = index;
    targetPagePosition = pageArray[index];
}

void CenterOnChildBase::ToLeft() {
    if (pageArray.empty()) {
        EnsurePages();
    }
    if (currentPage > 0 && currentPage - 1 < static_cast<int>(pageArray.size())) {
        GoToPage(currentPage - 1);
    }
}

void CenterOnChildBase::ToRight() {
    if (pageArray.empty()) {
        EnsurePages();
    }
    if (currentPage < pageCount - 1) {
        GoToPage(currentPage + 1);
    }
}

void CenterOnChildBase::SetCurrentPageIndex(int index) {
    if (pageArray.empty()) {
        EnsurePages();
    }
    if (index < 0 || index >= static_cast<int>(pageArray.size())) {
        MrgLog::LogError("SetCurrentPageIndex: no page ", index, " of ", pageArray.size());
        return;
    }
    GoToPage(index);
}

engine::GameObject* CenterOnChildBase::GetCenterChild() const {
    // The items list still holds the leading spacer, so with spacers page 0 is items[1].
    const std::size_t index = static_cast<std::size_t>(currentPage) + (_withSpacers ? 1 : 0);
    return index < items.size() ? items[index] : nullptr;
}

}  // namespace flankfist
