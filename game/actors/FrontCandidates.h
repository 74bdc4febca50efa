#pragma once

#include <limits>
#include <vector>

#include "game/actors/Player.h"

namespace flankfist {

class EnemyBase;

// The nearest foe on each side of a hero standing at `heroX`, offered one by one: strictly nearer
// replaces, so the first offered keeps a tie, and a foe level with the hero stands on both sides.
struct FrontSearch {
    explicit FrontSearch(float heroX) : heroX(heroX) {}
    // Whether a foe at `x` would be taken on either side.
    bool WouldTake(float x) const {
        const float toRight = x - heroX;
        const float toLeft = heroX - x;
        return (toRight >= 0 && toRight < rightDistance) || (toLeft >= 0 && toLeft < leftDistance);
    }
    void Take(float x, EnemyBase* foe) {
        const float toRight = x - heroX;
        const float toLeft = heroX - x;
        if (toRight >= 0 && toRight < rightDistance) {
            fronts.right = foe;
            rightDistance = toRight;
        }
        if (toLeft >= 0 && toLeft < leftDistance) {
            fronts.left = foe;
            leftDistance = toLeft;
        }
    }

    float heroX;
    float rightDistance = std::numeric_limits<float>::infinity();
    float leftDistance = std::numeric_limits<float>::infinity();
    Player::FrontTargets fronts;
};

// The foes a hero at one height may face (the live foes of the registry within
// Player::TARGET_HEIGHT_TOLERANCE of it), found once, and the front targets among them for the hero
// at any x: exactly Player::FindFrontTargets while the registry, the foes' places and lives and the
// hero's height stay as they were when they were found. The first ask goes through them in the
// registry's order; a second one sorts them by x, and from then on each ask is a binary search
// and a walk over the x's as near as the nearest.
class FrontCandidates {
public:
    // The foes `hero` may face now; its room is kept from one finding to the next.
    void Find(const Player& hero);
    Player::FrontTargets Of(float heroX);

private:
    struct Candidate {
        float x = 0;
        int order = 0;  // place in the registry: the first of equally near foes is taken
        EnemyBase* foe = nullptr;
        int runFrom = 0;  // the foes on this x, once sorted: [runFrom, runTo)
        int runTo = 0;
    };

    // The nearest foe on one side as the sorted walk offers them, nearest first.
    struct Nearest {
        float distance = std::numeric_limits<float>::infinity();
        int order = 0;
        EnemyBase* foe = nullptr;
        // Takes `candidate` if it is nearer, or as near and earlier in the registry; false once it
        // is farther than the nearest, when no foe after it can be taken.
        bool Offer(const Candidate& candidate, float distance);
    };

    Player::FrontTargets AmongSorted(float heroX);

    std::vector<Candidate> _candidates;
    int _asked = 0;  // since the last Find, up to 2
    // Where the last sorted ask found the first candidate at or right of the hero, and the one
    // past the last at or left of it; tried first by the next.
    int _first = 0;
    int _past = 0;
};

}  // namespace flankfist
