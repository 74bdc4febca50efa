#include "engine/anim/EventCrossing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Moment k of an event at `at` of a loop `length` long is at + k * length. The first one not before
// `from`: the same expression is used in every call, so a moment never lands in two ranges.
double FirstPassNotBefore(double at, double length, double from) {
    double k = std::max(0.0, std::ceil((from - at) / length));
    while (k > 0.0 && at + (k - 1.0) * length >= from) {
        k -= 1.0;
    }
    while (at + k * length < from) {
        k += 1.0;
    }
    return k;
}

}  // namespace

void CollectEventCrossings(const AnimationData& animation, bool loop, double from, double to,
                           std::vector<EventCrossing>& out) {
    if (!(to > from) || animation.events.empty()) {
        return;
    }
    const std::size_t first = out.size();
    const double length = animation.duration;
    for (std::size_t i = 0; i < animation.events.size(); ++i) {
        const double at = animation.events[i].time;
        if (!loop || !(length > 0.0)) {
            if (from <= at && at < to) {
                out.push_back({at, i});
            }
            continue;
        }
        double k = FirstPassNotBefore(at, length, from);
        for (double moment = at + k * length; moment < to; k += 1.0, moment = at + k * length) {
            out.push_back({moment, i});
        }
    }
    // At one moment, a later event time means an earlier pass: an event at the very end of a
    // loop comes before one at the start of the next; then file order. The order is total (one
    // event has one moment per time), so std::sort gives what a stable sort would, without the
    // stable sort's temporary buffer: this runs for every skeleton every frame.
    const auto& events = animation.events;
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [&events](const EventCrossing& a, const EventCrossing& b) {
                  if (a.trackTime != b.trackTime) {
                      return a.trackTime < b.trackTime;
                  }
                  if (events[a.event].time != events[b.event].time) {
                      return events[a.event].time > events[b.event].time;
                  }
                  return a.event < b.event;
              });
}

double NextEventMoment(const AnimationData& animation, bool loop, double from) {
    const double length = animation.duration;
    double next = std::numeric_limits<double>::infinity();
    for (const EventKey& event : animation.events) {
        const double at = event.time;
        if (!loop || !(length > 0.0)) {
            if (from <= at) {
                next = std::min(next, at);
            }
            continue;
        }
        next = std::min(next, at + FirstPassNotBefore(at, length, from) * length);
    }
    return next;
}

}  // namespace engine
