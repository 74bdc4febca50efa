#include "game/actors/FrontCandidates.h"

#include <algorithm>
#include <cmath>

#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"

namespace flankfist {

void FrontCandidates::Find(const Player& hero) {
    const float heroY = hero.Node().y;
    const EnemyManager::Registry& registry = EnemyManager::Instance().EnemyDict();
    _candidates.clear();
    _candidates.reserve(registry.size());
    _asked = 0;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        EnemyBase* foe = registry[i].second;
        if (foe == nullptr) continue;
        const engine::Vec2 at = foe->Node();
        // A foe whose x is not a number is never nearer than anything: it is left out, so the rest sort.
        if (std::fabs(heroY - at.y) > Player::TARGET_HEIGHT_TOLERANCE || std::isnan(at.x) || !foe->active()) continue;
        _candidates.push_back({at.x, static_cast<int>(i), foe});
    }
}

Player::FrontTargets FrontCandidates::Of(float heroX) {
    if (_asked == 0) {
        _asked = 1;
        FrontSearch search(heroX);
        for (const Candidate& candidate : _candidates) search.Take(candidate.x, candidate.foe);
        return search.fronts;
    }
    if (_asked == 1) {
        _asked = 2;
        std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.x < b.x || (a.x == b.x && a.order < b.order);
        });
        const int count = static_cast<int>(_candidates.size());
        for (int from = 0; from < count;) {
            int to = from + 1;
            while (to < count && _candidates[static_cast<std::size_t>(to)].x == _candidates[static_cast<std::size_t>(from)].x) ++to;
            for (int i = from; i < to; ++i) {
                _candidates[static_cast<std::size_t>(i)].runFrom = from;
                _candidates[static_cast<std::size_t>(i)].runTo = to;
            }
            from = to;
        }
    }
    return AmongSorted(heroX);
}

Player::FrontTargets FrontCandidates::AmongSorted(float heroX) {
    if (std::isnan(heroX)) return {};  // no distance from it compares
    // The distance to a foe never shrinks as its x moves away from the hero's, rounding included:
    // on each side the walk starts at the nearest foe and stops at the first one farther than the
    // nearest, taking the first in the registry among the equally near.
    // The hero mostly stands between the same two foes as at the last ask: their places are
    // tried first, and searched for only when they no longer bound it.
    const auto at = [this](int index) -> const Candidate& { return _candidates[static_cast<std::size_t>(index)]; };
    const int count = static_cast<int>(_candidates.size());
    const auto isFirstAtOrRight = [&](int i) {
        return i >= 0 && i <= count && (i == 0 || at(i - 1).x < heroX) && (i == count || !(at(i).x < heroX));
    };
    const auto isPastAtOrLeft = [&](int i) {
        return i >= 0 && i <= count && (i == 0 || !(heroX < at(i - 1).x)) && (i == count || heroX < at(i).x);
    };
    if (!isFirstAtOrRight(_first)) {
        _first = static_cast<int>(std::lower_bound(_candidates.begin(), _candidates.end(), heroX,
                                                   [](const Candidate& c, float x) { return c.x < x; }) -
                                  _candidates.begin());
    }
    if (!isPastAtOrLeft(_past)) {
        _past = static_cast<int>(std::upper_bound(_candidates.begin(), _candidates.end(), heroX,
                                                  [](float x, const Candidate& c) { return x < c.x; }) -
                                 _candidates.begin());
    }
    // Foes on one x are equally near and sorted by their place in the registry: only the first
    // of each such run is looked at.
    Nearest right;
    Nearest left;
    for (int i = _first; i < count; i = at(i).runTo) {
        if (!right.Offer(at(i), at(i).x - heroX)) break;
    }
    for (int last = _past - 1; last >= 0; last = at(last).runFrom - 1) {
        const Candidate& candidate = at(at(last).runFrom);
        if (!left.Offer(candidate, heroX - candidate.x)) break;
    }
    return {right.foe, left.foe};
}

bool FrontCandidates::Nearest::Offer(const Candidate& candidate, float distance) {
    if (!(distance <= this->distance)) return false;
    const bool nearer = distance < this->distance || (foe != nullptr && candidate.order < order);
    if (distance >= 0 && nearer) {
        foe = candidate.foe;
        this->distance = distance;
        order = candidate.order;
    }
    return true;
}

}  // namespace flankfist
