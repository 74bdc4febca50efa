#pragma once

#include <functional>

#include "game/ui/widgets/CenterOnChildBase.h"

namespace flankfist {

// Page snapping where the grid's first and last children are spacers, not pages. The pages are
// collected by InitPageArray; a drag or page change before it collects them then.
class UICenterOnChild : public CenterOnChildBase {
public:
    void InitPageArray() { BuildPages(true); }

    // Heard at drag begin and after a drag end has chosen its page.
    std::function<void()> startCallback;
    std::function<void()> dragEndCallback;

protected:
    void EnsurePages() override { InitPageArray(); }
    void DragBegan() override;
    void DragEnded() override;
};

}  // namespace flankfist
