#pragma once

#include "engine/assets/Prefab.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AssetSystem;
class ComponentRegistry;
class GameObject;

// Prefabs by asset key: loads through the AssetSystem, parses once per key and keeps the result
// (a failure too, so a broken prefab is reported once, not on every spawn).
//
// Completions follow the AssetSystem's rule: never inside the call, from its Pump on a later
// frame, in request order. A parsed Prefab stays alive as long as the library; the asset system
// and the registry must outlive the library. A library destroyed with requests pending drops
// their completions. Main thread only.
class PrefabLibrary {
public:
    using LoadCallback = std::function<void(const Prefab* prefab)>;
    using InstantiateCallback = std::function<void(GameObject* instance)>;

    PrefabLibrary(AssetSystem& assets, const ComponentRegistry& registry);
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    // `done` gets the prefab, or null when the asset is missing or does not parse (logged with
    // the key, the object path and the field).
    void Load(const std::string& key, LoadCallback done);

    // Loads `key` and instantiates it under `parent` (see Instantiate in Prefab.h); `done` gets
    // the new root or null. A parent destroyed before the prefab arrives makes it null as well,
    // rather than building under a dead object.
    void Instantiate(const std::string& key, GameObject* parent, InstantiateCallback done);

    // For a tool that starts the game many times in processes forked from one parent (the
    // simulator): parses every prefab `assets` can list now, against `registry`, and keeps them
    // for the rest of this process and the processes forked from it. A library made afterwards
    // takes a kept prefab instead of parsing the asset again when the asset's bytes are the same
    // and its own registry has the same signature (ComponentRegistry::Signature); anything else
    // is parsed as usual. A prefab that fails here is not kept (each run reports it). The kept
    // prefabs build their components with `registry`'s factories, so its registrations must hold
    // nothing a later engine replaces (the game's and the engine's hold nothing). `assets` must
    // have been initialised. Returns how many prefabs were kept.
    static std::size_t KeepParsed(std::shared_ptr<const ComponentRegistry> registry, const AssetSystem& assets);

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
