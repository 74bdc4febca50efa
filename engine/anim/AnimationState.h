#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventSignal.h"
#include "engine/anim/EventCrossing.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

// Track 0 of a skeleton: which animation plays, how far it has got, and the events it fires as
// its time passes. Knows nothing of objects or frames; SkeletonAnimation drives it.
class AnimationState {
public:
    // Replaces the skeleton; the track is cleared.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return _data; }

    // Starts `name` from its beginning. On an unknown name (or no data) returns null, fills
    // `error` and leaves the playing animation as it was.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop, std::string& error);
    bool HasAnimation(std::string_view name) const;
    const std::shared_ptr<TrackEntry>& current() const { return _current; }
    void ClearTrack() { _current.reset(); }

    // Moves the track on by `seconds` (nothing happens for zero or less) and fires, in time
    // order, every event passed. If a handler replaces the animation, the old one's remaining
    // events of this step are dropped: they belong to an animation no longer playing.
    void Advance(float seconds) {
        if (!_current || !(seconds > 0.0f)) {
            return;
        }
        TrackEntry& track = *_current;
        const double from = track._trackTime;
        track._trackTime = from + seconds;
        if (track._trackTime > track._quietUntil) {  // most frames no event lies in the step
            FireEvents(track, from);
        }
    }

    AnimationEventSignal& events() { return _events; }

private:
    // Entries this track handed out before, kept so that a restart reuses one nobody else holds
    // (use_count() == 1) instead of allocating: foes restart animations many times a second.
    static constexpr std::size_t SPARE_ENTRIES = 4;
    // Fires the events of `track` from `from` to its track time, and works out how long it is
    // quiet after that.
    void FireEvents(TrackEntry& track, double from);
    void Retire(std::shared_ptr<TrackEntry> entry);
    std::shared_ptr<TrackEntry> TakeSpare();
    // The animation named `name`, looked for among the ones set lately before the skeleton's name
    // index: a foe goes back and forth between a few animations many times a second.
    const AnimationData* Find(std::string_view name);

    static constexpr std::size_t RECENT_ANIMATIONS = 4;

    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<TrackEntry> _current;
    std::array<std::shared_ptr<TrackEntry>, SPARE_ENTRIES> _spares;
    // Animations of _data found lately (null where none yet); the oldest is replaced next.
    std::array<const AnimationData*, RECENT_ANIMATIONS> _recent{};
    std::size_t _nextRecent = 0;
    AnimationEventSignal _events;
    // Scratch for Advance, kept so that a step allocates nothing once it has grown.
    std::vector<EventCrossing> _crossings;
};

}  // namespace engine
