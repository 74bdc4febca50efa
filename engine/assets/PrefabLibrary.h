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

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
