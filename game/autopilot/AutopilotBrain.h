#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/SplitMix64.h"

#include "game/autopilot/AutopilotProfile.h"
#include "game/autopilot/BattleSight.h"

namespace flankfist {

// Decides the stand-in player's presses from what is on screen. Feed it one sight per frame with
// the seconds that frame lasted; it answers the side to press this frame (-1 left, +1 right) or
// nothing. Seeded: the same seed, profile and sights give the same presses.
class AutopilotBrain {
public:
    AutopilotBrain(AutopilotProfile profile, std::uint64_t seed);

    std::optional<int> Decide(const BattleSight& sight, float seconds);

    const AutopilotProfile& profile() const { return _profile; }

private:
    struct Pending {
        int dir = 0;
        float secondsLeft = 0;
    };

    std::optional<int> DecideMash(const BattleSight& sight, float seconds);
    std::optional<int> DecideByEye(const BattleSight& sight, float seconds);
    int MaybeWrong(int dir);
    void DrawTriggerFactor();
    // A number in [0, 1).
    float Uniform();

    AutopilotProfile _profile;
    engine::SplitMix64 _random;
    std::optional<Pending> _pending;
    // How far off a foe may be for the next decision: the reach, or now and then more (an
    // impatient tap). Drawn again after every press.
    float _triggerFactor = 1;
    float _sinceMash = 0;
};

// The side of the foe the player would strike at now: the nearest foe on the battle line within
// `reach` of the hero, preferring one that is winding up an attack. Nothing when none is in reach.
std::optional<int> SideToStrike(const BattleSight& sight, float reach);

}  // namespace flankfist
