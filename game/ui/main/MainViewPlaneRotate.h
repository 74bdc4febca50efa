#pragma once

#include "engine/core/Component.h"

namespace flankfist {

// Decoration: spins its object steadily with the game clock, m_speed radians per second about
// each enabled axis. The stage is flat, so only the z axis (the screen's own turn) shows; x and y
// are kept for templates that set them and have no effect.
class MainViewPlaneRotate : public engine::Component {
public:
    bool _IsTurn = false;
    float m_speed = 1.1f;
    bool m_x = false;
    bool m_y = false;
    bool m_z = true;

protected:
    void Start() override { _IsTurn = true; }
    void Update() override;
};

}  // namespace flankfist
