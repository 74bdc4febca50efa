#include "engine/anim/AnimationEventSignal.h"

#include <algorithm>

namespace engine {

AnimationEventSignal::Handle AnimationEventSignal::Subscribe(Handler handler) {
    if (!handler) {
        return 0;
    }
    const Handle handle = _nextHandle++;
    _subscribers.push_back(std::make_shared<Subscriber>(Subscriber{handle, std::move(handler), false}));
    return handle;
}

bool AnimationEventSignal::Unsubscribe(Handle handle) {
    const auto it = std::find_if(_subscribers.begin(), _subscribers.end(),
                                 [handle](const auto& s) { return s->handle == handle; });
    if (it == _subscribers.end()) {
        return false;
    }
    (*it)->removed = true;
    _subscribers.erase(it);
    return true;
}

void AnimationEventSignal::Emit(const AnimationEvent& event) {
    if (_subscribers.empty()) {
        return;
    }
    const std::vector<std::shared_ptr<Subscriber>> snapshot = _subscribers;
    for (const auto& s : snapshot) {
        if (!s->removed) {
            s->handler(event);
        }
    }
}

}  // namespace engine
