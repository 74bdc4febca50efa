#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0.0f)) {
        log::Error("Camera on \"" + gameObject().Path() + "\": orthographic size must be greater than 0");
        return;
    }
    _orthographicSize = size;
}

CameraView Camera::view() const {
    const Vec3 p = transform().position();
    return CameraView{{p.x + _shake.x, p.y + _shake.y}, _orthographicSize, _background};
}

Camera* Camera::Main(const World& world) {
    // Walked in place rather than gathered into a list: the game asks for the camera every frame.
    const auto usable = [](const Camera& camera) { return camera.isActiveAndEnabled(); };
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        if (Camera* camera = world.root(i).FindComponentInChildren<Camera>(usable)) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::Main() { return World::HasCurrent() ? Main(World::Current()) : nullptr; }

}  // namespace engine
