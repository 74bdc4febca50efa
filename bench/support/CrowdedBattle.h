#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless/FixedClock.h"
#include "engine/core/Platform.h"
#include "engine/runtime/Engine.h"

namespace bench {

// Plays the arrow keys: a press and release within one frame.
class Keys : public engine::IEventSource {
public:
    void Poll(engine::InputState& input, engine::AppSignals& signals) override;
    std::optional<engine::InputAction> pending;
};

// The whole game on the headless engine, in a battle of fifty foes that cannot fall walking in
// and striking (chapter 4 of the scenario fixtures, picked on the main screen like any other),
// with the shipped sounds. Main thread only; one at a time.
class CrowdedBattle {
public:
    static constexpr int FOES = 50;
    static constexpr float FRAME = 1.0f / 60.0f;

    CrowdedBattle();
    ~CrowdedBattle();
    CrowdedBattle(const CrowdedBattle&) = delete;
    CrowdedBattle& operator=(const CrowdedBattle&) = delete;

    // Plays until every foe is on stage and four more seconds; empty, or why the battle never came.
    std::string Gather();

    engine::Engine& engine() { return _engine; }
    Keys keys;

private:
    engine::FixedClock _clock{FRAME};
    engine::Engine _engine;
};

}  // namespace bench
