#pragma once

#include <functional>

#include "game/ui/widgets/CenterOnChildBase.h"

namespace flankfist {

// Page snapping where every active child of the grid is a page. The pages are collected when the
// object starts; Refresh collects them again after pages were added or removed.
class UICenterOnChildWithPage : public CenterOnChildBase {
public:
    void Refresh() { BuildPages(false); }

    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;

protected:
    void Start() override { Refresh(); }
    void EnsurePages() override { Refresh(); }
    void DragBegan() override;
    void DragEnded() override;
};

}  // namespace flankfist
