#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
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

    // Local position zero (or `position`), no rotation, scale one.
    static void SetTransformOrigin(engine::Transform& tran);
    static void SetTransformOrigin(engine::Transform& tran, engine::Vec3 position);
    // Both rectangle offsets zero, so a rectangle anchored across its parent fills it.
    static void SetUIStretch(engine::RectTransform& tran);
};

}  // namespace flankfist
