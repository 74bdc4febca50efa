/*
 * Passes the drag hooks of the base class on to optional callbacks, skipping unset ones.
 */
#include "game/ui/widgets/UICenterOnChild.h"

namespace flankfist {

void UICenterOnChild::DragBegan() {
    if (startCallback) {
        startCallback();
    }
}

void UICenterOnChild::DragEnded() {
    if (dragEndCallback) {
        dragEndCallback();
    }
}

}  // namespace flankfist
