#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace flankfist {

class EnemyBase;

// Which live foes share a spot on stage (closer than `SAME_SPOT` on x and on one height), for the
// tells' crowd stagger. Built from the registry and then read by every tell, so a crowd costs its
// close pairs rather than every foe against every other. It is told (MarkStale) of every change of
// the registry and of every foe's fall or rise (each foe hears its own health's changes); a foe's
// place, which anything may set, it looks at again at most once a frame, one load and compare per
// foe. The tells read it in LateUpdate, where no foe moves, falls or leaves. Main thread only.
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
    // Built for this frame as Of builds it; changes whenever any foe's spot may have changed and
    // never repeats within the process, so a reader that saw this version knows every spot it read
    // then still holds.
    std::uint64_t Version(const Registry& registry);
    // The next Of builds afresh; called whenever the registry changes or a foe falls or rises.
    void MarkStale() {
        _builtFrame = kNever;
        _registryChanged = true;
    }

private:
    static constexpr std::int64_t kNever = INT64_MIN;

    struct Entry {
        const EnemyBase* foe = nullptr;
        float x = 0;
        float y = 0;
        int order = 0;  // place in the registry
        bool live = false;
        Spot spot{0, 1};
        int place = -1;  // in _byX, when counted by windows
        int from = 0;    // its spot's run in _byX: [from, to)
        int to = 0;
    };

    // A foe's own transform, whose local position is the foe's place, and that place's x and y
    // as they were built from, bit for bit: what Unchanged looks at, packed close for the look.
    struct Placed {
        const engine::Transform* transform = nullptr;
        std::uint64_t bits = 0;
    };

    void Build(const Registry& registry);
    void BuildForThisFrame(const Registry& registry);
    // Told of no change since the last build, and every foe stands where it stood then, to the
    // bit: the spots are the same.
    bool Unchanged() const;
    Entry& At(int index) { return _entries[static_cast<std::size_t>(index)]; }
    const Entry& At(int index) const { return _entries[static_cast<std::size_t>(index)]; }
    // Every live foe on one height with every other, so only x tells spots apart.
    bool OnOneHeightAll() const;
    void CountByWindows();
    void CountByPairs();
    // Live foes counted so far at sorted places below `place`.
    int CountedBefore(std::size_t place) const;
    // For a foe the table does not hold: every live entry compared with it.
    Spot Count(const EnemyBase& foe) const;

    std::int64_t _builtFrame = kNever;
    bool _registryChanged = true;
    std::vector<Entry> _entries;           // registry order
    std::vector<Placed> _placed;           // one for each entry
    std::vector<int> _byX;                 // live entries with a number for x, by x
    std::vector<const Entry*> _byAddress;  // every entry by foe address, made on the first lookup that needs it
    std::vector<int> _tree;                // Fenwick tree over _byX's places
    std::size_t _next = 0;                 // the entry after the last one asked for
    static inline std::uint64_t _lastVersion = 0;
    std::uint64_t _version = ++_lastVersion;  // moves on with every table built afresh
};

}  // namespace flankfist
