#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ComponentRef.h"
#include "engine/core/Signal.h"
#include "game/actors/FoeSpots.h"
#include "game/base/Singleton.h"

namespace engine {
class GameObject;
}

namespace flankfist {

class EnemyBase;
class FoeData;
class FoeTellBoard;

// The registry of the foes on stage: creates a foe from its runtime data, places it just off
// screen on its side under a unique machine key, and removes one foe or all of them. The level
// treats the stage as clear of foes while the registry is empty. Main thread only.
class EnemyManager : public Singleton<EnemyManager> {
public:
    // Insertion order: ties in target choice go to the foe registered first.
    using Registry = FoeSpots::Registry;

    static constexpr int FOE_LAYER = 70;

    const Registry& EnemyDict() const { return _enemyDict; }
    // The foe under `key`, or null.
    EnemyBase* Find(std::string_view key) const;

    // The live foes on live `foe`'s spot as the foes stand now; one table serves every foe in a
    // frame, so it is for LateUpdate, where no foe moves, dies or leaves (see FoeSpots).
    FoeSpots::Spot SpotOf(const EnemyBase& foe) { return _spots.Of(foe, _enemyDict); }
    // Moves on whenever a SpotOf answer may have changed (see FoeSpots::Version): the registry,
    // a foe's place or its life.
    std::uint64_t SpotsVersion() { return _spots.Version(_enemyDict); }

    // Clears the stage at every battle start.
    void Init();
    // Destroys every foe and resets actorIndex; no foe is touched and actorIndex is kept when none
    // is on stage. Templates still loading for the battle being cleared are dropped when they
    // arrive, whether or not a foe was on stage.
    void Recyle();
    // Destroys the foe under `fsmKey` and forgets it at once; an unknown key does nothing.
    // Either way a removed foe's machine leaves the registry at once and its object goes at the
    // end of the frame; both are safe to call from inside that foe's own machine.
    void RecyleEnemy(const std::string& fsmKey);
    // Loads the template for the foe's character and, when it arrives on a later frame, builds,
    // registers, places and starts the foe. A missing template or one without an EnemyBase is
    // logged and the foe is skipped.
    void CreateEnemy(std::shared_ptr<FoeData> foeData);
    // How many foes CreateEnemy has asked the template library for, ever: a foe's spawn starts on
    // the frame it is asked for, a frame before it is on stage.
    long long spawnsRequested() const { return _spawnsRequested; }

    // Asset key of the template for foe `character`.
    static std::string TemplateKey(int character);
    // The keys of every foe template the chapter table's waves can release (ids resolved as the
    // battle resolves them), each once, in key order.
    static std::vector<std::string> CampaignTemplateKeys();

    // Running number appended to foe keys.
    int actorIndex = 0;

    // Raised once per foe, as it enters its death, before its death animation starts; the level
    // counts the kill from it.
    engine::Signal<> enemyKilledEvent;

private:
    friend class Singleton<EnemyManager>;
    friend class EnemyBase;
    EnemyManager() = default;

    // A foe whose object is being destroyed leaves the registry, however it came to be destroyed
    // (a scene unload, the world torn down), so the registry never points at a freed foe.
    void Forget(const EnemyBase& enemy);
    // Every actor a foe may walk at (the hero and each foe) gets room for each foe to watch it.
    void MakeRoomForWatchers();

    void OnTemplateLoaded(engine::GameObject* instance, const std::shared_ptr<FoeData>& foeData);
    Registry::iterator FindEntry(std::string_view key);
    // The board that refreshes the tells, made in the current world on first need.
    FoeTellBoard& TellBoard();

    Registry _enemyDict;
    FoeSpots _spots;  // marked stale on every change of _enemyDict
    engine::ComponentRef<FoeTellBoard> _tellBoard;
    // Bumped by every Recyle, so loads requested for a cleared battle are recognised on arrival.
    int _generation = 0;
    long long _spawnsRequested = 0;
};

}  // namespace flankfist
