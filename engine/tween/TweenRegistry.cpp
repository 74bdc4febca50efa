#include "engine/tween/TweenRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A delay or a tween ends once less than this is left, so that a length that is a sum of frame
// deltas does not slip a frame on rounding.
constexpr double TIME_TOLERANCE = 1e-6;

// Records are made this many at a time (a few KB).
constexpr std::size_t RECORDS_PER_BLOCK = 16;

double SafeDelta(float delta) { return std::isfinite(delta) && delta > 0.0f ? delta : 0.0; }

struct TickGuard {
    bool& flag;
    explicit TickGuard(bool& f) : flag(f) { flag = true; }
    ~TickGuard() { flag = false; }
};

}  // namespace

std::uint64_t TweenRegistry::Add(TweenTrack track, float duration, Ease ease, GameObject* link) {
    if (_spare.empty()) {
        MakeRecords();
    }
    TweenData* tween = _spare.back();
    _spare.pop_back();
    *tween = TweenData{};
    tween->id = _nextId++;
    tween->track = std::move(track);
    tween->duration = duration;
    tween->SetPasses(1, LoopType::Restart);
    tween->SetEase(ease);
    if (link) {
        Link(*tween, *link);
    }
    _tweens.push_back(tween);
    return tween->id;
}

void TweenData::SetPasses(int count, LoopType type) {
    loops = count;
    loopType = type;
    if (duration <= 0.0) {
        endsAt = -std::numeric_limits<double>::infinity();
    } else if (count < 0) {
        endsAt = std::numeric_limits<double>::infinity();
    } else {
        endsAt = duration * count;
    }
}

void TweenRegistry::MakeRecords() {
    _blocks.push_back(std::make_unique<TweenData[]>(RECORDS_PER_BLOCK));
    _recordCount += RECORDS_PER_BLOCK;
    _spare.reserve(_recordCount);
    _dropped.reserve(_recordCount);
    // Taken from the back: the block's first record serves the next tween.
    TweenData* block = _blocks.back().get();
    for (std::size_t i = RECORDS_PER_BLOCK; i-- > 0;) {
        _spare.push_back(&block[i]);
    }
}

TweenData* TweenRegistry::Find(std::uint64_t id) {
    const std::size_t index = IndexOf(id);
    if (index == _tweens.size() || _tweens[index]->id != id || _tweens[index]->dead || !IsLinkAlive(*_tweens[index])) {
        return nullptr;
    }
    return _tweens[index];
}

std::size_t TweenRegistry::IndexOf(std::uint64_t id) const {
    const auto it = std::lower_bound(_tweens.begin(), _tweens.end(), id,
                                     [](const TweenData* t, std::uint64_t key) { return t->id < key; });
    return static_cast<std::size_t>(it - _tweens.begin());
}

void TweenRegistry::Link(TweenData& tween, GameObject& object) {
    tween.link = &object;
    tween.linkAlive = object.lifetimeToken();
}

bool TweenRegistry::IsLinkAlive(const TweenData& tween) const {
    // `link` may only be read while the token says the object exists. An unlinked tween has no
    // token, which reads as expired.
    if (!tween.linkAlive.expired()) {
        return !tween.link->isDestroyed();
    }
    return tween.link == nullptr;
}

void TweenRegistry::Tick(float scaledDelta, float unscaledDelta) {
    if (_ticking) {
        log::Error("TweenManager: Tick called from inside a tween callback; ignored");
        return;
    }
    TickGuard guard(_ticking);
    DropDead();
    // Indexed by a tween's `realTime`.
    const double deltas[2] = {SafeDelta(scaledDelta), SafeDelta(unscaledDelta)};
    // Callbacks may append to the list; only the tweens that existed before this Tick advance.
    // A record stays put while the list grows, so a pointer taken here survives the callbacks.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenData* tween = _tweens[i];
        if (tween->running) {
            // Its elapsed time only grows, so it stays past its delay.
            tween->elapsed += deltas[tween->realTime];
        } else {
            if (tween->dead) {
                continue;
            }
            tween->elapsed += deltas[tween->realTime];
            // A tween waiting out its delay touches nothing, so its object is looked at once the
            // wait is over (a handle asking after it looks at the object itself).
            if (tween->elapsed + TIME_TOLERANCE < tween->delay) {
                continue;
            }
        }
        if (!IsLinkAlive(*tween)) {
            MarkDead(*tween, i);
            continue;
        }
        Play(*tween, i);
    }
    DropDead();
}

// Inlined into Tick: it runs for every running tween on every tick.
[[gnu::always_inline]] inline void TweenRegistry::Play(TweenData& tween, std::size_t index) {
    if (!tween.running) {
        tween.running = true;
        if (!tween.begun) {
            tween.begun = true;
            BeginTrack(tween.track, _random);
        }
    }
    const double played = std::max(0.0, tween.elapsed - tween.delay);
    if (played + TIME_TOLERANCE >= tween.endsAt) {
        Finish(tween, index);
        return;
    }
    const double duration = tween.duration;
    if (tween.loops == 1) {
        // The only pass, not yet over: 0 <= played < duration, so the progress is in [0, 1].
        tween.apply(tween.track, static_cast<float>(played / duration));
        return;
    }
    const double pass = std::floor(played / duration);
    const auto progress = static_cast<float>((played - pass * duration) / duration);
    const bool backwards = tween.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0;
    tween.apply(tween.track, std::clamp(backwards ? 1.0f - progress : progress, 0.0f, 1.0f));
}

void TweenRegistry::Finish(TweenData& tween, std::size_t index) {
    // An even number of back-and-forth passes ends where it started; a forever loop that is
    // completed by hand ends on the target value.
    const bool endsOnStart = tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
    ApplyTrack(tween.track, endsOnStart ? 0.0f : 1.0f);
    MarkDead(tween, index);
    std::function<void()> callback = std::move(tween.onComplete);
    if (callback) {
        callback();
    }
}

void TweenRegistry::Kill(TweenData& tween, bool complete) {
    if (!tween.dead) {
        KillAt(tween, IndexOf(tween.id), complete);
    }
}

void TweenRegistry::KillAt(TweenData& tween, std::size_t index, bool complete) {
    if (tween.dead) {
        return;
    }
    if (!complete || !IsLinkAlive(tween)) {
        MarkDead(tween, index);
        return;
    }
    if (!tween.begun) {
        tween.begun = true;
        BeginTrack(tween.track, _random);
    }
    Finish(tween, index);
}

std::size_t TweenRegistry::KillTweensOf(const GameObject& object, bool complete) {
    std::size_t killed = 0;
    // Only the tweens that exist now: completion callbacks may start new ones on the object.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenData* tween = _tweens[i];
        if (!tween->dead && tween->link == &object && IsLinkAlive(*tween)) {
            KillAt(*tween, i, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenRegistry::KillAll(bool complete) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        KillAt(*_tweens[i], i, complete);
    }
}

std::size_t TweenRegistry::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [this](const auto& t) { return !t->dead && IsLinkAlive(*t); }));
}

void TweenRegistry::MarkDead(TweenData& tween, std::size_t index) {
    if (!tween.dead) {
        tween.dead = true;
        tween.running = false;
        ++_deadCount;
        _firstDead = std::min(_firstDead, index);
    }
}

void TweenRegistry::DropDeadTweens() {
    // The list is set right first and the dropped records let go of what they hold after, so
    // that the walk over the list runs no code but its own (letting go of a callback runs the
    // destructors of what it captured, which may make and kill tweens).
    TweenData** const tweens = _tweens.data();
    const std::size_t count = _tweens.size();
    std::size_t dead = _deadCount;
    // Before the first dead tween every tween stays where it is.
    std::size_t kept = _firstDead;
    std::size_t read = _firstDead;
    _deadCount = 0;
    _firstDead = NO_DEAD;
    for (; read < count && dead != 0; ++read) {
        TweenData* tween = tweens[read];
        if (tween->dead) {
            _dropped.push_back(tween);  // never allocates: its room holds every record
            --dead;
        } else {
            tweens[kept++] = tween;
        }
    }
    // Past the last dead tween the rest moves down in one block.
    std::copy(tweens + read, tweens + count, tweens + kept);
    _tweens.resize(kept + (count - read));
    // By place: a destructor that makes a tween may make records, and room for them.
    for (std::size_t i = 0; i < _dropped.size(); ++i) {
        TweenData* tween = _dropped[i];
        // What its callbacks and its link hold is let go now, as if the record were freed; the
        // rest is set afresh when the record is taken again.
        tween->track.getter = nullptr;
        tween->track.setter = nullptr;
        tween->track.points = {};
        tween->onComplete = nullptr;
        tween->linkAlive.reset();
        _spare.push_back(tween);
    }
    _dropped.clear();
}

}  // namespace engine
