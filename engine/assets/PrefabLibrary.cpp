#include "engine/assets/PrefabLibrary.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

// Prefabs parsed before the process forked, with the bytes they were parsed from and the
// registry they point into (kept alive here, for as long as the process lives).
struct KeptPrefabs {
    std::shared_ptr<const ComponentRegistry> registry;
    std::string signature;
    std::map<std::string, std::pair<std::string, std::shared_ptr<const Prefab>>, std::less<>> byKey;
    // Counts the times prefabs were kept, so that a library's answer to Fits is asked again
    // after a later KeepParsed.
    std::uint64_t generation = 0;

    static KeptPrefabs& Instance() {
        static KeptPrefabs kept;
        return kept;
    }

    // Whether prefabs parsed against the kept registry fit `asking`: the same registry, or one
    // registering the same components with the same fields.
    bool Fits(const ComponentRegistry& asking) const {
        return registry != nullptr && (&asking == registry.get() || asking.Signature() == signature);
    }

    // The kept parse of `key`, if it was parsed from exactly `bytes`.
    std::shared_ptr<const Prefab> Find(const std::string& key, const std::string& bytes) const {
        const auto found = byKey.find(key);
        if (found == byKey.end() || found->second.first != bytes) return nullptr;
        return found->second.second;
    }
};

}  // namespace

struct PrefabLibrary::Impl {
    AssetSystem& assets;
    const ComponentRegistry& registry;
    // Null entries are prefabs that failed to parse.
    std::unordered_map<std::string, std::shared_ptr<const Prefab>> cache;
    // Whether the kept prefabs fit `registry`, asked on the first prefab resolved and again once
    // other prefabs were kept (keptFitGeneration behind KeptPrefabs::generation).
    std::optional<bool> keptFit;
    std::uint64_t keptFitGeneration = 0;

    const Prefab* Resolve(const std::string& key, const Asset* asset) {
        if (asset == nullptr) {
            return nullptr;  // the asset system has logged why
        }
        if (const auto cached = cache.find(key); cached != cache.end()) {
            return cached->second.get();
        }
        const KeptPrefabs& kept = KeptPrefabs::Instance();
        if (!keptFit || keptFitGeneration != kept.generation) {
            keptFit = kept.Fits(registry);
            keptFitGeneration = kept.generation;
        }
        std::shared_ptr<const Prefab> prefab = *keptFit ? kept.Find(key, asset->bytes) : nullptr;
        if (prefab == nullptr) {
            std::vector<std::string> errors;
            prefab = Prefab::Parse(asset->bytes, key, registry, errors);
            for (const std::string& error : errors) {
                log::Error(error);
            }
        }
        return cache.emplace(key, std::move(prefab)).first->second.get();
    }
};

PrefabLibrary::PrefabLibrary(AssetSystem& assets, const ComponentRegistry& registry)
    : _impl(std::make_shared<Impl>(Impl{assets, registry, {}, std::nullopt, 0})) {}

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

std::size_t PrefabLibrary::KeepParsed(std::shared_ptr<const ComponentRegistry> registry, const AssetSystem& assets) {
    KeptPrefabs& kept = KeptPrefabs::Instance();
    kept.byKey.clear();
    ++kept.generation;
    kept.registry = std::move(registry);
    kept.signature = kept.registry->Signature();
    for (const std::string& key : assets.ListKeys(".prefab")) {
        std::string bytes;
        std::string error;
        if (!assets.ReadNow(key, bytes, error)) continue;
        std::vector<std::string> errors;
        std::shared_ptr<const Prefab> prefab = Prefab::Parse(bytes, key, *kept.registry, errors);
        if (prefab != nullptr) kept.byKey.emplace(key, std::make_pair(std::move(bytes), std::move(prefab)));
    }
    return kept.byKey.size();
}

}  // namespace engine
