#include "engine/anim/AnimationState.h"

namespace engine {

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    _current.reset();
}

bool AnimationState::HasAnimation(std::string_view name) const {
    return _data && _data->FindAnimation(name) != nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(std::string_view name, bool loop, std::string& error) {
    if (!_data) {
        error = "no skeleton data to play \"" + std::string(name) + "\" from";
        return nullptr;
    }
    const AnimationData* animation = _data->FindAnimation(name);
    if (!animation) {
        error = "skeleton \"" + _data->name + "\" has no animation named \"" + std::string(name) + "\"";
        return nullptr;
    }
    _current = std::shared_ptr<TrackEntry>(new TrackEntry(_data, *animation, loop));
    return _current;
}

void AnimationState::Advance(float seconds) {
    if (!_current || !(seconds > 0.0f)) {
        return;
    }
    const std::shared_ptr<TrackEntry> entry = _current;
    const double from = entry->_trackTime;
    entry->_trackTime = from + seconds;
    std::vector<EventCrossing> crossings;
    CollectEventCrossings(*entry->_animation, entry->_loop, from, entry->_trackTime, crossings);
    for (const EventCrossing& c : crossings) {
        if (_current != entry) {
            break;
        }
        const EventKey& key = entry->_animation->events[c.event];
        _events.Emit({key.name, entry->_animation->name, key.time});
    }
}

}  // namespace engine
