#include "engine/anim/AnimationEventSignal.h"

#include <algorithm>

namespace engine {

AnimationEventSignal::Handle AnimationEventSignal::Subscribe(Handler handler) {
    if (!handler) {
        return 0;
    }
    const Handle handle = _nextHandle++;
    (_delivering > 0 ? _joining : _subscribers).push_back(Subscriber{handle, std::move(handler)});
    ++_count;
    return handle;
}

bool AnimationEventSignal::Unsubscribe(Handle handle) {
    if (handle == 0) {
        return false;
    }
    const auto matches = [handle](const Subscriber& s) { return s.handle == handle; };
    if (const auto it = std::find_if(_subscribers.begin(), _subscribers.end(), matches); it != _subscribers.end()) {
        if (_delivering > 0) {
            it->handle = 0;  // its handler may be the one running; FinishDelivery erases it
            _hasRemoved = true;
        } else {
            _subscribers.erase(it);
        }
        --_count;
        return true;
    }
    // Subscribers still joining are never called by the delivery in progress, so erasing is safe.
    if (const auto it = std::find_if(_joining.begin(), _joining.end(), matches); it != _joining.end()) {
        _joining.erase(it);
        --_count;
        return true;
    }
    return false;
}

void AnimationEventSignal::Emit(const AnimationEvent& event) {
    if (_subscribers.empty()) {
        return;
    }
    // Ends the delivery even if a handler throws, so the lists never stay frozen.
    struct Delivery {
        AnimationEventSignal& signal;
        explicit Delivery(AnimationEventSignal& s) : signal(s) { ++signal._delivering; }
        ~Delivery() {
            if (--signal._delivering == 0) {
                signal.FinishDelivery();
            }
        }
    } delivery(*this);
    // _subscribers neither grows nor shrinks while delivering.
    for (std::size_t i = 0; i < _subscribers.size(); ++i) {
        if (_subscribers[i].handle != 0) {
            _subscribers[i].handler(event);
        }
    }
}

void AnimationEventSignal::FinishDelivery() {
    if (_hasRemoved) {
        std::erase_if(_subscribers, [](const Subscriber& s) { return s.handle == 0; });
        _hasRemoved = false;
    }
    for (Subscriber& s : _joining) {
        _subscribers.push_back(std::move(s));
    }
    _joining.clear();
}

}  // namespace engine
