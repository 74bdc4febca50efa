#include "engine/render/SpriteRenderer.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"

namespace engine {

void SpriteRenderer::AppendTo(DrawList& list) const {
    const Affine2 world = transform().worldMatrix();
    const float left = -_pivot.x * _size.x;
    const float bottom = -_pivot.y * _size.y;
    const float right = left + _size.x;
    const float top = bottom + _size.y;
    auto corner = [&](float x, float y, Vec2 uv) { return DrawVertex{world.Apply({x, y}), _color, uv}; };
    const DrawVertex tl = corner(left, top, {0, 0});
    const DrawVertex tr = corner(right, top, {1, 0});
    const DrawVertex br = corner(right, bottom, {1, 1});
    const DrawVertex bl = corner(left, bottom, {0, 1});

    DrawItem item;
    item.kind = DrawItem::Kind::Triangles;
    item.sortingOrder = sortingOrder();
    item.source = gameObject().Path();
    item.picture = _picture;
    if (const auto* animator = gameObject().GetComponent<FrameAnimator>(); animator && !animator->currentFrame().empty()) {
        item.picture = animator->currentFrame();
    }
    item.vertices = {tl, tr, br, tl, br, bl};
    list.Add(std::move(item));
}

}  // namespace engine
