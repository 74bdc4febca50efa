/*
 * Starts from the image's current window each time, so changes made elsewhere are kept.
 */
#include "game/ui/battle/RawImageWidget.h"

#include "engine/ui/RawImage.h"

namespace flankfist {

void RawImageWidget::Move(float x) {
    if (rimgBg == nullptr) {
        return;
    }
    r = rimgBg->uvRect();
    r.x += x;
    rimgBg->SetUvRect(r);
}

}  // namespace flankfist
