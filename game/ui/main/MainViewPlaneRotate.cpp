/*
 * Takes the angle from the total game time instead of adding steps, so the frame rate does not
 * change the speed.
 */
#include "game/ui/main/MainViewPlaneRotate.h"

#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace flankfist {

void MainViewPlaneRotate::Update() {
    if (!_IsTurn) {
        return;
    }
    const double radians = m_z ? engine::Time::time() * static_cast<double>(m_speed) : 0.0;
    // Converted to degrees: at speed 1.1, two seconds give 2.2 radians, about 126 degrees.
    gameObject().transform().SetLocalRotation(static_cast<float>(radians * 180.0 / std::numbers::pi));
}

}  // namespace flankfist
