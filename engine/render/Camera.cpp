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

namespace {

// The last answer and the scene version it was found at (0 is never a version).
struct MainCamera {
    std::uint64_t sceneVersion = 0;
    Camera* camera = nullptr;
};
MainCamera g_main;

}  // namespace

Camera* Camera::Main(const World& world) {
    // The game asks several times a frame; the answer only changes with the scene.
    if (world.sceneVersion() == g_main.sceneVersion) {
        return g_main.camera;
    }
    const auto usable = [](const Camera& camera) { return camera.isActiveAndEnabled(); };
    Camera* found = nullptr;
    for (std::size_t i = 0; i < world.rootCount() && !found; ++i) {
        found = world.root(i).FindComponentInChildren<Camera>(usable);
    }
    g_main = {world.sceneVersion(), found};
    return found;
}

Camera* Camera::Main() { return World::HasCurrent() ? Main(World::Current()) : nullptr; }

}  // namespace engine
