#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// A named event of an animation, as its handlers see it. The views stay valid for the call.
struct AnimationEvent {
    std::string_view name;
    std::string_view animation;
    float time = 0.0f;  // in the animation
};

// Subscribers of a skeleton's animation events. Re-entrant: a handler may subscribe, unsubscribe
// (itself or others) or change the animation while an event is being delivered. A handler
// unsubscribed during delivery is not called again, not even for the event in progress; one
// subscribed during delivery hears the next event. Main thread only.
class AnimationEventSignal {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    using Handle = std::uint64_t;  // 0 is never a subscription

    // Returns the handle for Unsubscribe; 0 (and nothing subscribed) for an empty handler.
    Handle Subscribe(Handler handler);
    // False when the handle is not (or no longer) subscribed.
    bool Unsubscribe(Handle handle);
    void Emit(const AnimationEvent& event);
    std::size_t subscriberCount() const { return _subscribers.size(); }

private:
    struct Subscriber {
        Handle handle = 0;
        Handler handler;
        bool removed = false;
    };
    // Shared so that delivery keeps a handler alive while it runs, even if it unsubscribes itself.
    std::vector<std::shared_ptr<Subscriber>> _subscribers;
    Handle _nextHandle = 1;
};

}  // namespace engine
