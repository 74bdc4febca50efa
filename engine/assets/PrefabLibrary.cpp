#include "engine/assets/PrefabLibrary.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <unordered_map>

namespace engine {

struct PrefabLibrary::Impl {
    AssetSystem& assets;
    const ComponentRegistry& registry;
    // Null entries are prefabs that failed to parse.
    std::unordered_map<std::string, std::unique_ptr<const Prefab>> cache;

    const Prefab* Resolve(const std::string& key, const Asset* asset) {
        if (asset == nullptr) {
            return nullptr;  // the asset system has logged why
        }
        if (const auto cached = cache.find(key); cached != cache.end()) {
            return cached->second.get();
        }
        std::vector<std::string> errors;
        std::unique_ptr<const Prefab> prefab = Prefab::Parse(asset->bytes, key, registry, errors);
        for (const std::string& error : errors) {
            log::Error(error);
        }
        return cache.emplace(key, std::move(prefab)).first->second.get();
    }
};

PrefabLibrary::PrefabLibrary(AssetSystem& assets, const ComponentRegistry& registry)
    : _impl(std::make_shared<Impl>(Impl{assets, registry, {}})) {}

PrefabLibrary::~PrefabLibrary() = default;

void PrefabLibrary::Load(const std::string& key, LoadCallback done) {
    std::weak_ptr<Impl> weak = _impl;
    _impl->assets.Load(key, [weak, key, done = std::move(done)](const Asset* asset) {
        const std::shared_ptr<Impl> impl = weak.lock();
        if (!impl) {
            return;
        }
        const Prefab* prefab = impl->Resolve(key, asset);
        if (done) {
            done(prefab);
        }
    });
}

void PrefabLibrary::Instantiate(const std::string& key, GameObject* parent, InstantiateCallback done) {
    // The parent may be freed, or marked for destruction, before the prefab arrives.
    std::weak_ptr<const void> parentAlive;
    if (parent != nullptr) {
        parentAlive = parent->lifetimeToken();
    }
    Load(key, [key, parent, parentAlive, done = std::move(done)](const Prefab* prefab) {
        GameObject* instance = nullptr;
        if (prefab != nullptr) {
            if (parent != nullptr && (parentAlive.expired() || parent->isDestroyed())) {
                log::Warning("prefab \"" + key + "\": its parent was destroyed before it loaded; not instantiated");
            } else {
                instance = engine::Instantiate(*prefab, parent);
            }
        }
        if (done) {
            done(instance);
        }
    });
}

}  // namespace engine
