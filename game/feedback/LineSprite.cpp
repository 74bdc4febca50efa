/*
 * Lays a sprite along a segment by rewriting its transform in the late update. SetPosition only
 * stores an end point, and LateUpdate derives position, scale and rotation from both, so several
 * changes within a frame cost one layout. Scale and rotation are written as local values with the
 * parents' share taken out.
 */
#include "game/feedback/LineSprite.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace flankfist {
namespace {

constexpr float RADIANS_TO_DEGREES = 180.0f / 3.14159265358979f;

float WorldRotationOf(const engine::Transform* transform) {
    float degrees = 0.0f;
    for (; transform != nullptr; transform = transform->parent()) {
        degrees += transform->localRotation();
    }
    return degrees;
}

}  // namespace

void LineSprite::SetPosition(int index, engine::Vec3 pos) {
    if (index == 0 || index == 1) {
        Positions[static_cast<std::size_t>(index)] = pos;
    }
}

void LineSprite::Awake() { _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>(); }

void LineSprite::LateUpdate() {
    const engine::Vec3 p0 = Positions[0];
    const engine::Vec3 p1 = Positions[1];
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    const float length = std::hypot(dx, dy);
    engine::Transform& tran = transform();
    tran.SetPosition({(p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f, (p0.z + p1.z) * 0.5f});
    if (_spriteRenderer == nullptr || _spriteRenderer->picture().empty()) {
        return;
    }
    const float widthPx = _spriteRenderer->size().x * PIXELS_PER_UNIT;
    const engine::Vec3 parentScale =
        tran.parent() != nullptr ? tran.parent()->lossyScale() : engine::Vec3{1.0f, 1.0f, 1.0f};
    // Each of these values is a divisor below; when one is unusable, the previous scale and
    // rotation stay.
    if (widthPx <= 0.0f || parentScale.x == 0.0f || parentScale.y == 0.0f) {
        return;
    }
    // With size().x of 2 the width is 200 px, so points 5 apart give 5 / 200 * 100 = 2.5, or 1.25
    // under a parent scaled by 2. Dividing y by the parent's scale keeps the thickness independent
    // of it.
    tran.SetLocalScale({length / widthPx * PIXELS_PER_UNIT / parentScale.x, 1.0f / parentScale.y, 1.0f});
    const float angle = length > 0.0f ? std::atan2(dy, dx) * RADIANS_TO_DEGREES : 0.0f;
    // atan2 yields a world angle, so the parents' summed rotation comes off: 90 degrees under a
    // parent at 30 is stored as 60.
    tran.SetLocalRotation(angle - WorldRotationOf(tran.parent()));
}

}  // namespace flankfist
