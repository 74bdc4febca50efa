#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Transform;
class TweenRegistry;
struct TweenTrack;

// Runs the tweens of the game. The frame loop owns one manager and ticks it once per frame;
// TweenManager::Current() reaches it from game code. Main thread only.
//
// A tween reads its start value when it starts (after its delay), then writes the value for its
// eased progress on every Tick, and writes the exact final value when it ends. Tweens update in
// the order they were made, so of two tweens on the same value the younger one wins.
// Tweens on a transform die with its object (see Tween::SetLink for the others): from the
// moment the object is destroyed such a tween is no longer active, never touches the object
// again and does not complete.
// The default ease is OutQuad; shakes default to Linear.
class TweenManager {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager made most recently and still alive.
    static TweenManager& Current();
    static bool HasCurrent();

    // A negative or non-finite duration counts as 0 (logged): such a tween jumps to its end on
    // its first Tick. A factory given an empty function makes no tween and returns an inert handle
    // (logged).
    Tween Scale(Transform& target, Vec3 to, float duration);
    Tween Scale(Transform& target, float to, float duration);
    // Local position; Move sets x and y, MoveX and MoveY one axis each.
    Tween Move(Transform& target, Vec2 to, float duration);
    Tween MoveX(Transform& target, float to, float duration);
    Tween MoveY(Transform& target, float to, float duration);
    // Alpha only; kept in [0, 1]. The colour must outlive the tween: link the tween to the
    // colour's object (Tween::SetLink).
    Tween Fade(Color& color, float toAlpha, float duration);
    Tween Fade(Getter getAlpha, Setter setAlpha, float toAlpha, float duration);
    // Any float through a getter (read at the start) and a setter.
    Tween To(Getter getter, Setter setter, float to, float duration);
    // From `from` to `to`, handed to `onUpdate` on every Tick.
    Tween Value(float from, float to, float duration, Setter onUpdate);
    // Shakes the local x/y around where it is at the start and ends exactly there. `vibrato` is
    // turns per second (at least 1); `randomness` is how far, in degrees (0-180), each turn
    // strays from straight back. Paths come from the manager's seeded generator.
    Tween Shake(Transform& target, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.0f);
    Tween Shake(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90.0f);

    // Advances game-time tweens by `scaledDelta` and real-time ones by `unscaledDelta`.
    // A Tick from inside a tween callback is refused (logged).
    void Tick(float scaledDelta, float unscaledDelta);

    // Kills the active tweens linked to `object` (its transform's tweens and those given SetLink)
    // and returns how many.
    std::size_t KillTweensOf(const GameObject& object, bool complete = false);
    void KillAll(bool complete = false);
    std::size_t activeCount() const;

    // Restarts the shake generator; the same seed and the same calls give the same shakes.
    void SetShakeSeed(std::uint64_t seed);

private:
    Tween Make(TweenTrack track, float duration, Ease ease, GameObject* link);

    TweenManager* _previous = nullptr;
    std::shared_ptr<TweenRegistry> _registry;
};

}  // namespace engine
