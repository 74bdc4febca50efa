#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

// One animation playing on a track, as SetAnimation hands it out. Callers may keep the entry
// as long as they like: it keeps its skeleton data alive, and once another animation replaces
// it on the track it simply stops advancing.
class TrackEntry {
public:
    const std::string& animationName() const { return _animation->name; }
    // Length of the animation in seconds, from the skeleton data.
    float duration() const { return _animation->duration; }
    const AnimationData& animation() const { return *_animation; }

    bool loop() const { return _loop; }
    void SetLoop(bool loop) {
        _loop = loop;
        _quietUntil = UNKNOWN;  // the moments of the events depend on it
    }

    // Seconds played since the animation was set (keeps counting past the end).
    double trackTime() const { return _trackTime; }
    // Where in the animation the track is: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    // A non-looping animation that has played to its end.
    bool isComplete() const { return !_loop && _trackTime >= _animation->duration; }

private:
    friend class AnimationState;
    TrackEntry(std::shared_ptr<const SkeletonData> data, const AnimationData& animation, bool loop)
        : _data(std::move(data)), _animation(&animation), _loop(loop) {}
    // As if made anew for `animation` of `data`; the data is shared again only when it is other
    // data (a foe restarts its animations many times a second).
    void Restart(const std::shared_ptr<const SkeletonData>& data, const AnimationData& animation, bool loop) {
        if (_data != data) _data = data;
        _animation = &animation;
        _loop = loop;
        _trackTime = 0.0;
        _quietUntil = UNKNOWN;
    }

    std::shared_ptr<const SkeletonData> _data;  // owns *_animation
    const AnimationData* _animation;
    bool _loop;
    double _trackTime = 0.0;
    // No event of the animation happens from the track time at which this was worked out until
    // this time (exclusive), so a step that ends by then fires nothing; UNKNOWN until worked out.
    static constexpr double UNKNOWN = -std::numeric_limits<double>::infinity();
    double _quietUntil = UNKNOWN;
};

}  // namespace engine
