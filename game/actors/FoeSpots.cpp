#include "game/actors/FoeSpots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"

namespace flankfist {
namespace {

bool OnOneHeight(float a, float b) { return std::fabs(a - b) < FoeSpots::HEIGHT_TOLERANCE; }

bool ByAddress(const EnemyBase* a, const EnemyBase* b) { return std::less<const EnemyBase*>()(a, b); }

// A place's x and y as one word: equal words are the very same place, so nothing built from it
// can differ (a move between 0 and -0 counts as one, and builds the same spots again).
std::uint64_t PlaceBits(engine::Vec3 at) {
    struct {
        float x;
        float y;
    } xy{at.x, at.y};
    return std::bit_cast<std::uint64_t>(xy);
}

}  // namespace

void FoeSpots::BuildForThisFrame(const Registry& registry) {
    if (_builtFrame != engine::Time::frameCount()) {
        Build(registry);
        _builtFrame = engine::Time::frameCount();
    }
}

std::uint64_t FoeSpots::Version(const Registry& registry) {
    BuildForThisFrame(registry);
    return _version;
}

FoeSpots::Spot FoeSpots::Of(const EnemyBase& foe, const Registry& registry) {
    BuildForThisFrame(registry);
    // The tells mostly ask in registry order: the entry after the last one asked comes first.
    if (_next < _entries.size() && _entries[_next].foe == &foe) return _entries[_next++].spot;
    if (_byAddress.size() != _entries.size()) {
        for (const Entry& entry : _entries) _byAddress.push_back(&entry);
        std::sort(_byAddress.begin(), _byAddress.end(), [](const Entry* a, const Entry* b) { return ByAddress(a->foe, b->foe); });
    }
    const auto found = std::lower_bound(_byAddress.begin(), _byAddress.end(), &foe,
                                        [](const Entry* entry, const EnemyBase* wanted) { return ByAddress(entry->foe, wanted); });
    if (found != _byAddress.end() && (*found)->foe == &foe) {
        _next = static_cast<std::size_t>(*found - _entries.data()) + 1;
        return (*found)->spot;
    }
    return Count(foe);
}

bool FoeSpots::Unchanged() const {
    if (_registryChanged) return false;
    // Every place is looked at without a branch, four at a time, and the differences gathered
    // into one word: on a frame a foe moved, the table is built afresh and the look is lost in it.
    std::uint64_t moved = 0;
    const std::size_t count = _placed.size();
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        moved |= (_placed[i].bits ^ PlaceBits(_placed[i].transform->localPosition())) |
                 (_placed[i + 1].bits ^ PlaceBits(_placed[i + 1].transform->localPosition())) |
                 (_placed[i + 2].bits ^ PlaceBits(_placed[i + 2].transform->localPosition())) |
                 (_placed[i + 3].bits ^ PlaceBits(_placed[i + 3].transform->localPosition()));
    }
    for (; i < count; ++i) moved |= _placed[i].bits ^ PlaceBits(_placed[i].transform->localPosition());
    return moved == 0;
}

void FoeSpots::Build(const Registry& registry) {
    _next = 0;
    if (Unchanged()) return;
    _version = ++_lastVersion;
    _registryChanged = false;
    _entries.clear();
    _placed.clear();
    _byX.clear();
    _byAddress.clear();
    _entries.reserve(registry.size());
    _placed.reserve(registry.size());
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const EnemyBase* foe = registry[i].second;
        if (foe == nullptr) continue;
        const engine::Vec2 at = foe->Node();
        _placed.push_back({&foe->transform(), PlaceBits(foe->transform().localPosition())});
        Entry entry{foe, at.x, at.y, static_cast<int>(i), foe->active()};
        if (entry.live && !std::isnan(entry.x)) _byX.push_back(static_cast<int>(_entries.size()));
        _entries.push_back(entry);
    }
    std::sort(_byX.begin(), _byX.end(), [this](int a, int b) { return At(a).x < At(b).x; });
    if (OnOneHeightAll()) {
        CountByWindows();
    } else {
        CountByPairs();
    }
}

bool FoeSpots::OnOneHeightAll() const {
    if (_byX.empty()) return true;
    float low = At(_byX.front()).y;
    float high = low;
    for (const int index : _byX) {
        const float y = At(index).y;
        if (std::isnan(y)) return false;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // Rounding keeps order: no pair's difference can come out larger than this one.
    return high - low < HEIGHT_TOLERANCE;
}

void FoeSpots::CountByWindows() {
    // Sorted by x, a foe's spot is a run of neighbours whose ends only move right from one foe to
    // the next (rounding keeps order), found with the very comparisons a pair makes; those below
    // it are then counted in registry order with a Fenwick tree over the sorted places.
    const std::size_t count = _byX.size();
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = At(_byX[i]);
        while (!(entry.x - At(_byX[first]).x < SAME_SPOT)) ++first;
        last = std::max(last, i + 1);
        while (last < count && At(_byX[last]).x - entry.x < SAME_SPOT) ++last;
        entry.place = static_cast<int>(i);
        entry.spot.size = static_cast<int>(last - first);
        entry.from = static_cast<int>(first);
        entry.to = static_cast<int>(last);
    }
    _tree.assign(count + 1, 0);
    for (Entry& entry : _entries) {
        if (entry.place < 0) continue;
        entry.spot.below = CountedBefore(static_cast<std::size_t>(entry.to)) -
                           CountedBefore(static_cast<std::size_t>(entry.from));
        for (auto i = static_cast<std::size_t>(entry.place) + 1; i <= count; i += i & (~i + 1)) ++_tree[i];
    }
}

int FoeSpots::CountedBefore(std::size_t place) const {
    int sum = 0;
    for (std::size_t i = place; i > 0; i -= i & (~i + 1)) sum += _tree[i];
    return sum;
}

void FoeSpots::CountByPairs() {
    // Each close pair once: along x only the foes less than a spot to the right can be on it.
    for (std::size_t i = 0; i < _byX.size(); ++i) {
        Entry& left = At(_byX[i]);
        for (std::size_t j = i + 1; j < _byX.size(); ++j) {
            Entry& right = At(_byX[j]);
            if (!(right.x - left.x < SAME_SPOT)) break;
            if (!OnOneHeight(right.y, left.y)) continue;
            ++left.spot.size;
            ++right.spot.size;
            ++(left.order < right.order ? right : left).spot.below;
        }
    }
}

FoeSpots::Spot FoeSpots::Count(const EnemyBase& foe) const {
    const engine::Vec2 at = foe.Node();
    Spot spot;
    for (const Entry& other : _entries) {
        if (!other.live) continue;
        if (std::fabs(other.x - at.x) < SAME_SPOT && OnOneHeight(other.y, at.y)) {
            ++spot.size;
            ++spot.below;
        }
    }
    return spot;
}

}  // namespace flankfist
