#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation (degrees about the view axis) and scale of one object relative to its
// parent. The world matrix is worked out on demand from the parent chain; trees are shallow.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& gameObject() const { return _owner; }
    Transform* parent() const;

    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    // World space. Setting the world position keeps the local rotation and scale.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 lossyScale() const;

    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;

private:
    GameObject& _owner;
    Vec3 _localPosition{};
    float _localRotation = 0.0f;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
