/*
 * Computes a world rectangle from two opposite corners of the mask and hands it to the sprites
 * below the masked roots. The result is a snapshot: moving the mask or adding sprites later does
 * not update the clipping.
 */
#include "game/feedback/ParticleSystemMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace flankfist {

void ParticleSystemMask::OnEnable() {
    // Without a rectangle `_applied` stays false, so a later enable can still do the work.
    if (_applied || _maskRectTran == nullptr) {
        return;
    }
    _applied = true;
    const engine::Rect rect = _maskRectTran->rect();
    const engine::Affine2 world = _maskRectTran->transform().worldMatrix();
    // Corner 0 is the bottom-left, corner 2 the top-right.
    const engine::Vec2 corner0 = world.Apply({rect.x, rect.y});
    const engine::Vec2 corner2 = world.Apply({rect.x + rect.width, rect.y + rect.height});
    // A negative scale can swap the corners, such as x values of 4 and -2, so they are put back in
    // order here.
    const engine::Vec2 min{std::min(corner0.x, corner2.x), std::min(corner0.y, corner2.y)};
    const engine::Vec2 max{std::max(corner0.x, corner2.x), std::max(corner0.y, corner2.y)};
    for (engine::Transform* root : _maskedRoots) {
        std::vector<engine::SpriteRenderer*> sprites;
        root->gameObject().GetComponentsInChildren(sprites, true);
        for (engine::SpriteRenderer* sprite : sprites) {
            sprite->SetClipRect(min, max);
        }
    }
}

}  // namespace flankfist
