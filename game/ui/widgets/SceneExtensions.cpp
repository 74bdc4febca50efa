/*
 * Stateless helpers: one runs an optional callback, one tests tags, and the rest put a transform,
 * rectangle or 2D body into a known state.
 */
#include "game/ui/widgets/SceneExtensions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"

namespace flankfist {

bool SceneExtensions::InvokeGracefully(const std::function<void()>& action) {
    if (!action) {
        return false;
    }
    action();
    return true;
}

// An empty tag list gives false, as any_of does over nothing. The null test comes first, so
// CompareTag is never called through a null pointer.
bool SceneExtensions::CompareTagsWithOr(const engine::GameObject* obj, const std::vector<std::string>& tags) {
    return obj != nullptr &&
           std::any_of(tags.begin(), tags.end(), [obj](const std::string& tag) { return obj->CompareTag(tag); });
}

void SceneExtensions::SetTransformOrigin(engine::Transform& tran) { SetTransformOrigin(tran, {0.0f, 0.0f, 0.0f}); }

void SceneExtensions::SetTransformOrigin(engine::Transform& tran, engine::Vec3 position) {
    tran.SetLocalPosition(position);
    tran.SetLocalRotation(0.0f);
    tran.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Only the offsets are written; the anchors stay as the asset set them.
void SceneExtensions::SetUIStretch(engine::RectTransform& tran) {
    tran.SetOffsetMin({0.0f, 0.0f});
    tran.SetOffsetMax({0.0f, 0.0f});
}

// The velocity is cleared for either value of isKinematic, so a body turned dynamic starts from
// rest too.
void SceneExtensions::SetKinematicWithVelocityZero(engine::Rigidbody2D& body, bool isKinematic) {
    body.SetKinematic(isKinematic);
    body.SetVelocity({0.0f, 0.0f});
}

}  // namespace flankfist
