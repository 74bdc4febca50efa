#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// World units per second squared that pull a dynamic body down.
inline constexpr Vec2 GRAVITY_2D{0.0f, -9.81f};

// A body that moves its object through the world by its velocity (world units per second of game
// time) once per frame, in its Update. A dynamic body also falls: gravity adds to its velocity
// first. A kinematic body moves only as its velocity says. There is no collision and no other
// force; the game moves its actors with states and tweens, and a body is for things that fly.
class Rigidbody2D : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    // Keeps the velocity: a body made kinematic mid-flight flies on in a straight line.
    void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

protected:
    void Update() override;

private:
    bool _isKinematic = false;
    Vec2 _velocity{};
};

}  // namespace engine
