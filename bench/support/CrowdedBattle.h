#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless/FixedClock.h"
#include "engine/core/Platform.h"
#include "engine/native/desktop/DesktopNativeHost.h"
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
// with the shipped sounds and the desktop's stand-in for the device, as the game has them. Main
// thread only; one at a time.
class CrowdedBattle {
public:
    static constexpr int FOES = 50;
    static constexpr int CROWD_CHAPTER = 4;
    static constexpr float FRAME = 1.0f / 60.0f;

    // In `chapter` of the scenario fixtures, with the arrow keys; or, `shipped`, in a chapter of
    // the game's own tables, fought by the autopilot (perfect: the hero lives on).
    explicit CrowdedBattle(int chapter = CROWD_CHAPTER, bool shipped = false);
    ~CrowdedBattle();
    CrowdedBattle(const CrowdedBattle&) = delete;
    CrowdedBattle& operator=(const CrowdedBattle&) = delete;

    // Plays until every foe is on stage and four more seconds; empty, or why the battle never came.
    std::string Gather();
    // Plays until the first foe is on stage (any chapter); empty, or why the battle never came.
    std::string Begin();

    engine::Engine& engine() { return _engine; }
    // The autopilot fights (the arrow keys are not to be pressed).
    bool autopiloted() const { return _shipped; }
    Keys keys;

private:
    // Everything up to the tap on the chapter's entry; empty, or what is missing.
    std::string Start();

    int _chapter;
    bool _shipped;
    // Made before the engine: the game's calls to the device (a buzz when the hero is struck) are
    // answered as in the game, instead of failing and being logged as errors on every blow.
    engine::native::DesktopNativeHost _host;
    engine::FixedClock _clock{FRAME};
    engine::Engine _engine;
};

}  // namespace bench
