/*
 * Turns requests for animations into tracks and hands them to a registry, which owns and advances
 * them. The factories pass through Make, which checks the duration, adds the track and returns a
 * handle holding the registry weakly. Ticking, killing and counting are forwarded to the same
 * registry. A file-wide pointer holds the manager that game code reaches through Current().
 */
#include "engine/tween/TweenManager.h"

#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/TweenTrack.h"

namespace engine {
namespace {

TweenManager* g_current = nullptr;

// NaN, infinity and negative values become 0, which the registry ends on the tween's first tick
// after any delay.
float CheckedDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0.0f) {
        return duration;
    }
    log::Warning("TweenManager: duration " + std::to_string(duration) + " s is not a valid duration; using 0");
    return 0.0f;
}

}  // namespace

// Remembers the manager that was current, so that when B is made after A and destroyed first, A is
// current again.
TweenManager::TweenManager() : _previous(g_current), _registry(std::make_shared<TweenRegistry>()) {
    g_current = this;
}

TweenManager::~TweenManager() {
    if (g_current == this) {
        g_current = _previous;
    }
}

TweenManager& TweenManager::Current() {
    // The assert is compiled out when NDEBUG is defined, so a caller unsure that a manager exists
    // asks HasCurrent() first.
    assert(g_current && "no engine::TweenManager exists");
    return *g_current;
}

bool TweenManager::HasCurrent() { return g_current != nullptr; }

Tween TweenManager::Make(TweenTrack track, float duration, Ease ease, GameObject* link) {
    const std::uint64_t id = _registry->Add(std::move(track), CheckedDuration(duration), ease, link);
    return Tween(_registry, id);
}

Tween TweenManager::Scale(Transform& target, Vec3 to, float duration) {
    // Linking to the transform's object lets the registry check that the object lives before it
    // touches the transform.
    return Make(MakeScaleTrack(target, to), duration, Ease::OutQuad, &target.gameObject());
}

Tween TweenManager::Scale(Transform& target, float to, float duration) {
    return Scale(target, Vec3{to, to, to}, duration);
}

Tween TweenManager::Move(Transform& target, Vec2 to, float duration) {
    return Make(MakeMoveTrack(target, to.x, to.y), duration, Ease::OutQuad, &target.gameObject());
}

Tween TweenManager::MoveX(Transform& target, float to, float duration) {
    // The empty optional stands for the axis that has no target.
    return Make(MakeMoveTrack(target, to, std::nullopt), duration, Ease::OutQuad, &target.gameObject());
}

Tween TweenManager::MoveY(Transform& target, float to, float duration) {
    return Make(MakeMoveTrack(target, std::nullopt, to), duration, Ease::OutQuad, &target.gameObject());
}

Tween TweenManager::Fade(Color& color, float toAlpha, float duration) {
    // A colour reference does not tell which object owns it, so the tween starts unlinked and
    // counts as alive until SetLink ties it to one.
    return Make(MakeAlphaTrack(color, toAlpha), duration, Ease::OutQuad, nullptr);
}

Tween TweenManager::Fade(Getter getAlpha, Setter setAlpha, float toAlpha, float duration) {
    // Calling an empty std::function throws, so it is turned away here. The default-made handle
    // returned has no registry, and setters chained on it do nothing.
    if (!getAlpha || !setAlpha) {
        log::Error("TweenManager: Fade needs both a getter and a setter; no tween made");
        return {};
    }
    return Make(MakeFloatTrack(std::move(getAlpha), std::move(setAlpha), toAlpha, true), duration, Ease::OutQuad,
                nullptr);
}

Tween TweenManager::To(Getter getter, Setter setter, float to, float duration) {
    if (!getter || !setter) {
        log::Error("TweenManager: To needs both a getter and a setter; no tween made");
        return {};
    }
    return Make(MakeFloatTrack(std::move(getter), std::move(setter), to, false), duration, Ease::OutQuad, nullptr);
}

Tween TweenManager::Value(float from, float to, float duration, Setter onUpdate) {
    if (!onUpdate) {
        log::Error("TweenManager: Value needs an update callback; no tween made");
        return {};
    }
    // The start is given by the caller, so no getter is needed.
    return Make(MakeValueTrack(from, to, std::move(onUpdate)), duration, Ease::OutQuad, nullptr);
}

Tween TweenManager::Shake(Transform& target, float duration, Vec2 strength, int vibrato, float randomness) {
    // Checked before the track is made, because MakeShakeTrack computes the number of legs from
    // it. Make checks again, but the value is valid by then, so a bad duration is logged once.
    const float checked = CheckedDuration(duration);
    return Make(MakeShakeTrack(target, checked, strength, vibrato, randomness), checked, Ease::Linear,
                &target.gameObject());
}

Tween TweenManager::Shake(Transform& target, float duration, float strength, int vibrato, float randomness) {
    return Shake(target, duration, Vec2{strength, strength}, vibrato, randomness);
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta) { _registry->Tick(scaledDelta, unscaledDelta); }

// With `complete`, tweens that completion callbacks make during the call are neither killed nor
// counted.
std::size_t TweenManager::KillTweensOf(const GameObject& object, bool complete) {
    return _registry->KillTweensOf(object, complete);
}

void TweenManager::KillAll(bool complete) { _registry->KillAll(complete); }

// Killed tweens may stay in the registry's list until the next Tick; they are not counted.
std::size_t TweenManager::activeCount() const { return _registry->activeCount(); }

// A path is drawn when its shake begins, not when it is made, so a new seed also affects shakes
// still waiting to start but not those under way.
void TweenManager::SetShakeSeed(std::uint64_t seed) { _registry->random().Seed(seed); }

}  // namespace engine
