#include "engine/anim/AnimationState.h"

#include <algorithm>

namespace engine {

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    _current.reset();
    _spares.fill(nullptr);  // they keep the old skeleton alive
    _recent.fill(nullptr);  // they point into the old skeleton
    _nextRecent = 0;
    // Room for a step that passes every event of the busiest animation once, made now rather
    // than on the first frame that fires them (a battle frame).
    std::size_t mostEvents = 0;
    if (_data) {
        for (const AnimationData& animation : _data->animations) {
            mostEvents = std::max(mostEvents, animation.events.size());
        }
    }
    _crossings.reserve(mostEvents);
}

bool AnimationState::HasAnimation(std::string_view name) const {
    return _data && _data->FindAnimation(name) != nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(std::string_view name, bool loop, std::string& error) {
    if (!_data) {
        error = "no skeleton data to play \"" + std::string(name) + "\" from";
        return nullptr;
    }
    const AnimationData* animation = Find(name);
    if (!animation) {
        error = "skeleton \"" + _data->name + "\" has no animation named \"" + std::string(name) + "\"";
        return nullptr;
    }
    // An entry still held (by a caller, or by Advance while a handler switches animations) is
    // never touched. One that nobody else holds starts over where it is; otherwise it is retired
    // first, so that an entry nobody kept is reused right away.
    if (_current.use_count() == 1) {
        _current->Restart(_data, *animation, loop);
        return _current;
    }
    Retire(std::move(_current));
    if (std::shared_ptr<TrackEntry> spare = TakeSpare()) {
        spare->Restart(_data, *animation, loop);
        _current = std::move(spare);
    } else {
        _current = std::shared_ptr<TrackEntry>(new TrackEntry(_data, *animation, loop));
    }
    return _current;
}

const AnimationData* AnimationState::Find(std::string_view name) {
    for (const AnimationData* recent : _recent) {
        if (recent != nullptr && recent->name == name) {
            return recent;
        }
    }
    const AnimationData* found = _data->FindAnimation(name);
    if (found != nullptr) {
        _recent[_nextRecent] = found;
        _nextRecent = (_nextRecent + 1) % RECENT_ANIMATIONS;
    }
    return found;
}

void AnimationState::Retire(std::shared_ptr<TrackEntry> entry) {
    if (!entry) {
        return;
    }
    // An empty slot first, then one whose entry a caller still holds (the caller keeps it alive);
    // with every slot free for reuse already, the entry is simply let go.
    for (std::shared_ptr<TrackEntry>& slot : _spares) {
        if (!slot) {
            slot = std::move(entry);
            return;
        }
    }
    for (std::shared_ptr<TrackEntry>& slot : _spares) {
        if (slot.use_count() > 1) {
            slot = std::move(entry);
            return;
        }
    }
}

std::shared_ptr<TrackEntry> AnimationState::TakeSpare() {
    for (std::shared_ptr<TrackEntry>& slot : _spares) {
        if (slot && slot.use_count() == 1) {
            return std::move(slot);
        }
    }
    return nullptr;
}

void AnimationState::FireEvents(TrackEntry& track, double from) {
    // Borrows the scratch buffer; a handler that advances this track again gets a fresh one.
    std::vector<EventCrossing> crossings = std::move(_crossings);
    crossings.clear();
    CollectEventCrossings(*track._animation, track._loop, from, track._trackTime, crossings);
    // Before the handlers run: one that advances this track again works out its own.
    track._quietUntil = NextEventMoment(*track._animation, track._loop, track._trackTime);
    if (crossings.empty()) {  // no handler runs, so nothing can replace the track
        _crossings = std::move(crossings);
        return;
    }
    // Held while the handlers run: one of them may set another animation and retire this track.
    const std::shared_ptr<TrackEntry> entry = _current;
    for (const EventCrossing& c : crossings) {
        if (_current != entry) {
            break;
        }
        const EventKey& key = entry->_animation->events[c.event];
        _events.Emit({key.name, entry->_animation->name, key.time});
    }
    crossings.clear();
    _crossings = std::move(crossings);
}

}  // namespace engine
