#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/autopilot/AutopilotBrain.h"

namespace flankfist {

// A stand-in player for runs nobody plays (the balance simulator, the demo run): from "GAME_START"
// until the battle is won or lost it looks at the battle every frame and presses left or right
// through PlayerManager::PlayerAttack, the path the battle buttons and the arrow keys take.
// Set `profile` and `seed` before the object's first frame. Put it on a root that survives scene
// loads. Main thread only.
class Autopilot : public engine::Component {
public:
    AutopilotProfile profile = AutopilotProfile::Casual();
    std::uint64_t seed = 1;

    // Presses made so far (dropped ones included: a press while the hero is busy does nothing).
    long long presses() const { return _presses; }
    bool fighting() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AutopilotBrain> _brain;
    std::shared_ptr<bool> _fighting;  // set by the listening mediator
    BattleSight _sight;               // refilled every frame, so a battle frame allocates nothing
    long long _presses = 0;
};

}  // namespace flankfist
