#include "game/ui/widgets/SceneExtensions.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace flankfist {

bool SceneExtensions::InvokeGracefully(const std::function<void()>& action) {
    if (!action) {
        return false;
    }
    action();
    return true;
}

void SceneExtensions::SetTransformOrigin(engine::Transform& tran) { SetTransformOrigin(tran, {0.0f, 0.0f, 0.0f}); }

void SceneExtensions::SetTransformOrigin(engine::Transform& tran, engine::Vec3 position) {
    tran.SetLocalPosition(position);
    tran.SetLocalRotation(0.0f);
    tran.SetLocalScale({1.0f, 1.0f, 1.0f});
}

void SceneExtensions::SetUIStretch(engine::RectTransform& tran) {
    tran.SetOffsetMin({0.0f, 0.0f});
    tran.SetOffsetMax({0.0f, 0.0f});
}

}  // namespace flankfist
