/*
 * Forwards the drag begin and end hooks to callbacks, doing nothing when unset.
 */
#include "game/ui/widgets/UICenterOnChildWithPage.h"

namespace flankfist {

void UICenterOnChildWithPage::DragBegan() {
    if (onBeginDrag) {
        onBeginDrag();
    }
}

void UICenterOnChildWithPage::DragEnded() {
    if (onEndDrag) {
        onEndDrag();
    }
}

}  // namespace flankfist
