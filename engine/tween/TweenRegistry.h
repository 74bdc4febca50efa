#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/ShakeRandom.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class GameObject;

// One tween's settings and progress. Internal to the tween module. The fields every tick reads
// come first and together (the flags, the timing, the link, then the track's own), so a tick
// touches two cache lines of a record rather than its whole length.
struct TweenData {
    // Begun, past its delay and not dead: a tick only advances it.
    bool running = false;
    bool dead = false;
    bool begun = false;
    bool realTime = false;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // negative: forever
    // Seconds, given as floats and kept widened so a tick converts nothing.
    double duration = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;  // double: infinite loops run for the whole session
    // Seconds played past the delay at which the tween ends on its own: `duration` times `loops`,
    // minus infinity for a tween of no length (it ends on its first tick), infinity for a forever
    // loop. Set with the duration and the loops, through SetPasses.
    double endsAt = 0.0;
    // The track and the ease in one; set through SetEase once the track is in place.
    EasedApply apply = nullptr;
    // The object whose destruction kills the tween. `link` is only dereferenced while `linkAlive`
    // has not expired.
    const GameObject* link = nullptr;
    std::weak_ptr<const void> linkAlive;
    TweenTrack track;
    std::uint64_t id = 0;
    std::function<void()> onComplete;

    // `count` passes (negative: forever) of `duration` each.
    void SetPasses(int count, LoopType type);
    void SetEase(Ease ease) { apply = EasedApplyFor(ease, track.kind); }
    // A new delay is waited out from the tween's start, so a running tween may wait again.
    void SetDelay(float seconds) {
        delay = seconds;
        running = false;
    }
};

// The tweens of one TweenManager, shared with the Tween handles through weak pointers so that a
// handle outliving its manager stays harmless. Main thread only.
//
// Re-entrancy: callbacks (completion, setters, value updates) may make and kill tweens. Tweens
// made during a Tick first advance on the next Tick; a tween killed during a Tick is not touched
// again. Killed tweens are dropped from the list between Ticks only.
//
// A tween's record stays where it is from its making to its drop, whatever the list does, and is
// cleared and kept for a later tween when dropped: a battle's stream of short tweens reuses the
// records of those before it instead of freeing and allocating.
class TweenRegistry {
public:
    std::uint64_t Add(TweenTrack track, float duration, Ease ease, GameObject* link);
    // A live tween (not finished, not killed, its linked object not destroyed), or nullptr.
    TweenData* Find(std::uint64_t id);
    void Link(TweenData& tween, GameObject& object);

    void Tick(float scaledDelta, float unscaledDelta);
    void Kill(TweenData& tween, bool complete);
    std::size_t KillTweensOf(const GameObject& object, bool complete);
    void KillAll(bool complete);
    std::size_t activeCount() const;

    ShakeRandom& random() { return _random; }

private:
    bool IsLinkAlive(const TweenData& tween) const;
    // The place in `_tweens` of the tween with `id` or of the first after it. A tween's place
    // (`index` below) changes only in DropDead.
    std::size_t IndexOf(std::uint64_t id) const;
    void KillAt(TweenData& tween, std::size_t index, bool complete);
    // Plays a tween that is past its delay and whose object lives.
    void Play(TweenData& tween, std::size_t index);
    void Finish(TweenData& tween, std::size_t index);
    void MarkDead(TweenData& tween, std::size_t index);
    // Drops the dead tweens, if there are any; the test is inline, as most ticks have none.
    void DropDead() {
        if (_deadCount != 0) {
            DropDeadTweens();
        }
    }
    void DropDeadTweens();
    void MakeRecords();

    // The live and not yet dropped tweens, in id order, which is creation order and the order of
    // updates.
    std::vector<TweenData*> _tweens;
    // Every record made, a block at a time so that the tweens a tick walks lie near each other;
    // those not in use wait in `_spare` (whose room always holds them all, so a drop never
    // allocates).
    std::vector<std::unique_ptr<TweenData[]>> _blocks;
    std::size_t _recordCount = 0;
    std::vector<TweenData*> _spare;
    // The records DropDead takes out of the list, until they have let go of what they hold; its
    // room too holds every record.
    std::vector<TweenData*> _dropped;
    std::uint64_t _nextId = 1;
    bool _ticking = false;
    std::size_t _deadCount = 0;  // dead tweens still in the list: what the next DropDead lets go
    // The lowest index of a dead tween still in the list (NO_DEAD when there is none).
    static constexpr std::size_t NO_DEAD = static_cast<std::size_t>(-1);
    std::size_t _firstDead = NO_DEAD;
    ShakeRandom _random{0x5EED};
};

}  // namespace engine
