#pragma once

#include <cstdint>
#include <functional>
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

    // Room for a few subscribers up front, made while the skeleton is being set up, so that the
    // first states to subscribe during play allocate nothing.
    AnimationEventSignal() { _subscribers.reserve(4); }

    // Returns the handle for Unsubscribe; 0 (and nothing subscribed) for an empty handler.
    Handle Subscribe(Handler handler);
    // False when the handle is not (or no longer) subscribed.
    bool Unsubscribe(Handle handle);
    void Emit(const AnimationEvent& event);
    std::size_t subscriberCount() const { return _count; }

private:
    struct Subscriber {
        Handle handle = 0;  // 0: unsubscribed during a delivery, erased once it ends
        Handler handler;
    };
    void FinishDelivery();

    // Held by value, so neither delivering nor subscribing allocates once the vectors have grown.
    // While a delivery runs, entries are never moved (a running handler lives in one): removals
    // only clear the handle and new subscribers wait in _joining until the outermost delivery
    // ends. A delivery nested inside another therefore reaches only the subscribers the outer one
    // started with.
    std::vector<Subscriber> _subscribers;
    std::vector<Subscriber> _joining;
    std::size_t _count = 0;  // live subscribers in both lists
    int _delivering = 0;  // depth of Emit calls in progress
    bool _hasRemoved = false;
    Handle _nextHandle = 1;
};

}  // namespace engine
