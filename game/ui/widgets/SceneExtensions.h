#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace flankfist {

// Helpers on scene objects and optional callbacks.
struct SceneExtensions {
    // Invokes the action when it is set; returns whether it ran.
    static bool InvokeGracefully(const std::function<void()>& action);
    template <class T, class Value>
    static bool InvokeGracefully(const std::function<void(T)>& action, Value&& value) {
        if (!action) {
            return false;
        }
        action(std::forward<Value>(value));
        return true;
    }

    // True when the object exists and carries any of the tags.
    static bool CompareTagsWithOr(const engine::GameObject* obj, const std::vector<std::string>& tags);

    // Local position zero (or `position`), no rotation, scale one.
    static void SetTransformOrigin(engine::Transform& tran);
    static void SetTransformOrigin(engine::Transform& tran, engine::Vec3 position);
    // Both rectangle offsets zero, so a rectangle anchored across its parent fills it.
    static void SetUIStretch(engine::RectTransform& tran);
    // Makes the body kinematic or dynamic and stops it where it is.
    static void SetKinematicWithVelocityZero(engine::Rigidbody2D& body, bool isKinematic);
};

}  // namespace flankfist
