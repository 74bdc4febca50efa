/*
 * Steps a body with semi-implicit Euler: the velocity already changed by this frame's gravity
 * moves the position, and z stays as it was.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Rigidbody2D::Update() {
    const float dt = Time::deltaTime();
    if (!_isKinematic) {
        _velocity = {_velocity.x + GRAVITY_2D.x * dt, _velocity.y + GRAVITY_2D.y * dt};
    }
    const Vec3 at = transform().position();
    transform().SetPosition({at.x + _velocity.x * dt, at.y + _velocity.y * dt, at.z});
}

}  // namespace engine
