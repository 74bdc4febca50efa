#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class TweenRegistry;
struct TweenData;

// How a looped tween starts each pass after the first: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// Handle to one tween of a TweenManager, returned by its factories for builder-style set-up:
//   tweens.Scale(transform, 2.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Set a tween up in the frame it is made; the settings take effect from its next tick. A handle
// may be copied and kept; once the tween has finished, was killed or lost its object (or its
// manager is gone) the handle is inert: IsActive() is false and the setters do nothing. Main
// thread only.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds to wait before the tween starts; its start value is read when the wait is over.
    Tween& SetDelay(float seconds);
    // `count` passes in all (0 counts as 1); a negative count loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time ignores the time scale (menus shown while the game is slowed or paused).
    Tween& SetRealTime(bool realTime = true);
    // The tween is killed, without completing, as soon as `object` is destroyed. Tweens on a
    // transform are linked to its object already; link tweens whose getter, setter or colour
    // belongs to an object.
    Tween& SetLink(GameObject& object);
    // Runs once, after the final value was written, when the tween ends on its own or is killed
    // with completion. A tween killed without completion never calls it.
    Tween& OnComplete(std::function<void()> callback);

    // With `complete` the target jumps to its final value and the completion callback runs.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenRegistry> registry, std::uint64_t id) : _registry(std::move(registry)), _id(id) {}

    std::weak_ptr<TweenRegistry> _registry;
    std::uint64_t _id = 0;
};

}  // namespace engine
