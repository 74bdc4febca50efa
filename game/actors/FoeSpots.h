#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace flankfist {

class EnemyBase;

// Which live foes share a spot on stage (closer than `SAME_SPOT` on x and on one height), for the
// tells' crowd stagger. Built once per frame from the registry and then read by every tell, so a
// crowd costs its close pairs rather than every foe against every other. Valid while nothing moves
// a foe, kills one or changes the registry: the tells read it in LateUpdate, where nothing does,
// and the registry marks it stale on every change. Main thread only.
class FoeSpots {
public:
    static constexpr float SAME_SPOT = 0.35f;
    static constexpr float HEIGHT_TOLERANCE = 0.5f;

    // Live foes on one foe's spot: those earlier in the registry, and all of them with the foe.
    struct Spot {
        int below = 0;
        int size = 0;
    };
    using Registry = std::vector<std::pair<std::string, EnemyBase*>>;

    // The spot of live `foe` among `registry`'s foes as they stand now, built at most once per
    // frame. A foe missing from the registry (taken out this frame, its object not yet gone) has
    // every live foe on its spot below it and does not count itself.
    Spot Of(const EnemyBase& foe, const Registry& registry);
    // The next Of builds afresh; the registry calls it whenever it changes.
    void MarkStale() { _builtFrame = kNever; }

private:
    static constexpr std::int64_t kNever = INT64_MIN;

    struct Entry {
        const EnemyBase* foe = nullptr;
        float x = 0;
        float y = 0;
        int order = 0;  // place in the registry
        bool live = false;
        Spot spot;
    };

    void Build(const Registry& registry);
    // Every live foe on one height with every other, so only x tells spots apart.
    bool OnOneHeightAll() const;
    void CountByWindows();
    void CountByPairs();
    // Live foes counted so far at sorted places below `place`.
    int CountedBefore(std::size_t place) const;
    // The old way for a foe the table does not hold: every entry compared with it.
    Spot Count(const EnemyBase& foe) const;

    std::int64_t _builtFrame = kNever;
    std::vector<Entry> _entries;           // registry order
    std::vector<int> _byX;                 // live entries with a number for x, by x
    std::vector<const Entry*> _byAddress;  // every entry, by foe address, for the lookup
    std::vector<int> _place;               // per entry, its place in _byX or -1
    std::vector<int> _tree;                // Fenwick tree over _byX's places
    std::vector<std::pair<std::size_t, std::size_t>> _window;  // per place in _byX, its spot's run
    std::size_t _next = 0;                                     // the entry after the last one asked for
};

}  // namespace flankfist
