/*
 * Forwards handle calls to the tween's record, which is looked up by id every time. Records are
 * reused for later tweens but ids are not, so an old handle cannot reach a newer tween. Setters
 * return the handle even when no tween was found, so a chain carries on with an inert one.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {
namespace {

// Runs `change` on the tween while it is live. The registry is locked for the call, so a handle
// whose manager is gone does nothing.
template <class Change>
void WithTween(const std::weak_ptr<TweenRegistry>& weak, std::uint64_t id, Change&& change) {
    // The shared pointer keeps the registry alive until `change` returns, even if a completion
    // callback destroys the manager.
    if (auto registry = weak.lock()) {
        if (TweenData* tween = registry->Find(id)) {
            change(*registry, *tween);
        }
    }
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    WithTween(_registry, _id, [&](TweenRegistry&, TweenData& t) { t.SetEase(ease); });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Warning("Tween: delay " + std::to_string(seconds) + " s is not a valid delay; using 0");
        seconds = 0.0f;
    }
    WithTween(_registry, _id, [&](TweenRegistry&, TweenData& t) { t.SetDelay(seconds); });
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // SetPasses also works out the end time: 3 passes of 0.5 s end 1.5 s after the delay.
    WithTween(_registry, _id, [&](TweenRegistry&, TweenData& t) { t.SetPasses(count == 0 ? 1 : count, type); });
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    WithTween(_registry, _id, [&](TweenRegistry&, TweenData& t) { t.realTime = realTime; });
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    // A tween has one link, so this replaces an earlier one.
    WithTween(_registry, _id, [&](TweenRegistry& r, TweenData& t) { r.Link(t, object); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    WithTween(_registry, _id, [&](TweenRegistry&, TweenData& t) { t.onComplete = std::move(callback); });
    return *this;
}

void Tween::Kill(bool complete) {
    WithTween(_registry, _id, [&](TweenRegistry& r, TweenData& t) { r.Kill(t, complete); });
}

bool Tween::IsActive() const {
    // A tween still waiting out its delay counts as active.
    auto registry = _registry.lock();
    return registry && registry->Find(_id) != nullptr;
}

}  // namespace engine
