/*
 * Derives world-space values by recursing up the parent chain on every call. Nothing is cached, so
 * a change to an ancestor shows in the next read.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = _owner.parent();
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::localMatrix() const {
    return Affine2::Compose({_localPosition.x, _localPosition.y}, _localRotation,
                            {_localScale.x, _localScale.y});
}

Affine2 Transform::worldMatrix() const {
    const Transform* p = parent();
    return p ? p->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) {
        return _localPosition;
    }
    // The parent's matrix carries x and y only; z just adds up along the chain, untouched by
    // scale.
    const Vec2 w = p->worldMatrix().Apply({_localPosition.x, _localPosition.y});
    return {w.x, w.y, p->position().z + _localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        _localPosition = world;
        return;
    }
    // With an unrotated parent at x 10 and scale 2, a world x of 14 is stored as (14 - 10) / 2 =
    // 2.
    const Vec2 l = p->worldMatrix().Inverse().Apply({world.x, world.y});
    _localPosition = {l.x, l.y, world.z - p->position().z};
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) {
        return _localScale;
    }
    // Multiplied axis by axis, so rotations in the chain are ignored.
    const Vec3 ps = p->lossyScale();
    return {ps.x * _localScale.x, ps.y * _localScale.y, ps.z * _localScale.z};
}

}  // namespace engine
