/*
 * Turns one frame's view of the battle into at most one press. Decide drops any waiting press when
 * there is no living hero, then goes either to the timed random presses or to those made by eye.
 * By eye, SideToStrike picks a foe within the reach scaled by _triggerFactor, MaybeWrong may flip
 * the side, and the press goes out at once or waits in _pending. Chance comes from the one seeded
 * generator, so adding or moving a draw changes the presses that follow.
 */
#include "game/autopilot/AutopilotBrain.h"

#include <cmath>
#include <utility>

namespace flankfist {
namespace {

// Foes further off the battle line than this are not in the hero's way (the hero's own rule).
constexpr float LINE_TOLERANCE = 0.5f;

// Attack animations are "atk1", "blade_atk2", "rage_atk1" and so on.
bool IsWindingUp(const FoeSight& foe) { return foe.animation.find("atk") != std::string::npos; }

}  // namespace

// A foe winding up beats a nearer one that is not: with reach 2, an attacker at 1.8 wins over an
// idle foe at 0.5. Between two alike the nearer wins, and at equal distance the one earlier in the
// list stays.
std::optional<int> SideToStrike(const BattleSight& sight, float reach) {
    const FoeSight* best = nullptr;
    float bestDistance = 0;
    bool bestWindingUp = false;
    for (const FoeSight& foe : sight.foes) {
        if (foe.health <= 0 || std::fabs(foe.y - sight.hero.y) > LINE_TOLERANCE) continue;
        const float distance = std::fabs(foe.x - sight.hero.x);
        if (distance > reach) continue;
        const bool windingUp = IsWindingUp(foe);
        const bool better =
            best == nullptr || (windingUp && !bestWindingUp) || (windingUp == bestWindingUp && distance < bestDistance);
        if (better) {
            best = &foe;
            bestDistance = distance;
            bestWindingUp = windingUp;
        }
    }
    if (best == nullptr) return std::nullopt;
    // A foe exactly on the hero's x has no side, so the hero strikes the way he already faces.
    if (best->x == sight.hero.x) return sight.hero.facing;
    return best->x > sight.hero.x ? 1 : -1;
}

AutopilotBrain::AutopilotBrain(AutopilotProfile profile, std::uint64_t seed)
    : _profile(std::move(profile)), _random(seed) {
    DrawTriggerFactor();
}

void AutopilotBrain::DrawTriggerFactor() {
    _triggerFactor =
        _profile.earlyPressChance > 0 && Uniform() < _profile.earlyPressChance ? _profile.earlyReachFactor : 1.0f;
}

float AutopilotBrain::Uniform() { return _random.NextFloat(); }

int AutopilotBrain::MaybeWrong(int dir) { return Uniform() < _profile.wrongPressChance ? -dir : dir; }

std::optional<int> AutopilotBrain::Decide(const BattleSight& sight, float seconds) {
    if (!sight.heroPresent || sight.hero.dead) {
        _pending.reset();
        return std::nullopt;
    }
    return _profile.style == AutopilotStyle::Mash ? DecideMash(sight, seconds) : DecideByEye(sight, seconds);
}

std::optional<int> AutopilotBrain::DecideMash(const BattleSight& /*sight*/, float seconds) {
    _sinceMash += seconds;
    if (_sinceMash < _profile.mashInterval) return std::nullopt;
    // Keeps the remainder so the rate holds on uneven frames: with an interval of 0.125 and frames
    // of 0.1, the second frame reaches 0.2, presses and carries 0.075 over.
    _sinceMash -= _profile.mashInterval;
    return Uniform() < 0.5f ? -1 : 1;
}

std::optional<int> AutopilotBrain::DecideByEye(const BattleSight& sight, float seconds) {
    if (_pending) {
        // The side was settled when the foe was seen; the sight is not consulted again while the
        // press waits, even if that foe moves or falls.
        _pending->secondsLeft -= seconds;
        if (_pending->secondsLeft > 0) return std::nullopt;
        const int dir = _pending->dir;
        _pending.reset();
        DrawTriggerFactor();
        return dir;
    }
    const std::optional<int> side = SideToStrike(sight, sight.hero.reach * _triggerFactor);
    if (!side) return std::nullopt;
    const int dir = MaybeWrong(*side);
    if (_profile.reactionMax <= 0) {
        DrawTriggerFactor();
        return dir;
    }
    // Three draws averaged: reaction times bunch around the middle of the range.
    const float spread = (Uniform() + Uniform() + Uniform()) / 3.0f;
    // With the casual range of 0.15 to 0.35, draws averaging 0.5 wait 0.25 seconds. The countdown
    // starts on the next call.
    _pending = Pending{dir, _profile.reactionMin + spread * (_profile.reactionMax - _profile.reactionMin)};
    return std::nullopt;
}

}  // namespace flankfist
