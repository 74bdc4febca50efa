/*
 * Queues asset requests as closures and runs them in batches from Pump, where sources are opened,
 * bytes are read and callbacks are invoked. Opening marks which sources are usable; lookups then
 * walk them in order and take the first that has the key. Loaded assets go into a cache that is
 * never trimmed, which keeps the pointers given to callbacks valid. The synchronous reads share
 * the lookup but go round both the queue and the cache.
 */
#include "engine/assets/AssetSystem.h"

#include "engine/assets/AssetKey.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <utility>

namespace engine {

struct AssetSystem::Impl {
    struct Slot {
        std::unique_ptr<IAssetSource> source;
        bool open = false;
    };

    std::vector<Slot> sources;
    bool initialised = false;
    bool pumping = false;
    // Completions waiting for the next Pump, in request order.
    std::vector<std::function<void()>> queue;
    std::unordered_map<std::string, std::unique_ptr<Asset>> cache;

    // Goes on after a failure, so every source gets its attempt and each error is logged, while
    // the callback receives just the first.
    void OpenAll(const InitCallback& done) {
        std::string firstError;
        for (Slot& slot : sources) {
            std::string error;
            slot.open = slot.source->Open(error);
            if (!slot.open) {
                // An empty firstError means success below, so a source that fails without a
                // message must be given one.
                if (error.empty()) error = slot.source->Describe() + ": cannot be opened";
                log::Error(error);
                if (firstError.empty()) firstError = error;
            }
        }
        if (sources.empty()) {
            firstError = "no asset sources were added";
            log::Error(firstError);
        }
        // Set even when some sources failed, so that those which did open can serve loads.
        initialised = true;
        if (done) done(firstError.empty(), firstError);
    }

    // The first open source that has `key`, or null with `error` saying why there is none.
    const IAssetSource* Find(const std::string& key, std::string& error) const {
        std::filesystem::path ignored;
        // Checked before any source is asked, so a malformed key gets its own message and never
        // reaches a source.
        if (!asset_key::ToRelativePath(key, ignored, error)) return nullptr;
        if (!initialised) {
            error = "asset \"" + key + "\" requested before the asset system was initialised";
            return nullptr;
        }
        std::string looked;
        for (const Slot& slot : sources) {
            if (!slot.open) continue;
            if (slot.source->Has(key)) return slot.source.get();
            looked += (looked.empty() ? "" : ", ") + slot.source->Describe();
        }
        error = "asset \"" + key + "\" not found (looked in: " + (looked.empty() ? "no open source" : looked) + ")";
        return nullptr;
    }

    // Only successful loads are cached; a key that failed is looked up and logged again on the
    // next request.
    const Asset* LoadNow(const std::string& key) {
        if (const auto cached = cache.find(key); cached != cache.end()) return cached->second.get();
        std::string error;
        const IAssetSource* source = Find(key, error);
        auto asset = std::make_unique<Asset>();
        if (source == nullptr) {
            log::Error(error);
            return nullptr;
        }
        // The bytes go into an asset not yet in the cache, so a failed read leaves no half-filled
        // entry behind.
        if (!source->Read(key, asset->bytes, error)) {
            log::Error("asset \"" + key + "\" cannot be read: " + error);
            return nullptr;
        }
        asset->key = key;
        asset->name = NameOfKey(key);
        return cache.emplace(key, std::move(asset)).first->second.get();
    }
};

AssetSystem::AssetSystem() : _impl(std::make_unique<Impl>()) {}

AssetSystem::~AssetSystem() = default;

void AssetSystem::AddSource(std::unique_ptr<IAssetSource> source) {
    if (!source) {
        log::Error("AssetSystem::AddSource: null source ignored");
        return;
    }
    _impl->sources.push_back({std::move(source), false});
}

void AssetSystem::Init(InitCallback done) {
    Impl* impl = _impl.get();
    // The raw pointer holds because the queue belongs to the Impl it points to.
    impl->queue.push_back([impl, done = std::move(done)] { impl->OpenAll(done); });
}

void AssetSystem::Load(const std::string& key, LoadCallback done) {
    Impl* impl = _impl.get();
    // The key is captured by value, as the caller's string may be gone by the time Pump runs this.
    impl->queue.push_back([impl, key, done = std::move(done)] {
        const Asset* asset = impl->LoadNow(key);
        if (done) done(asset);
    });
}

// Each call reads from the source again, and it fails until a Pump has run the Init request.
bool AssetSystem::ReadNow(const std::string& key, std::string& out, std::string& error) const {
    const IAssetSource* source = _impl->Find(key, error);
    return source != nullptr && source->Read(key, out, error);
}

std::vector<std::string> AssetSystem::ListKeys(std::string_view suffix) const {
    std::vector<std::string> all;
    for (const Impl::Slot& slot : _impl->sources) {
        if (slot.open) slot.source->ListKeys(all);
    }
    std::erase_if(all, [suffix](const std::string& key) { return !key.ends_with(suffix); });
    // Several sources may list the same key; unique only removes neighbours, so the sort has to
    // come first.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

void AssetSystem::Pump() {
    Impl& impl = *_impl;
    if (impl.pumping) return;
    impl.pumping = true;
    // Take the batch first: whatever the completions request lands in the fresh queue and is
    // delivered by the next Pump, not this one.
    std::vector<std::function<void()>> batch;
    batch.swap(impl.queue);
    // Clears the flag on every way out, including an exception from a completion; left set, it
    // would make every later Pump return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{impl.pumping};
    for (const auto& completion : batch) completion();
}

// The text between the last two dots; "Chapter.json" has just one, so the name starts at 0 and is
// "Chapter". Without a dot, or with only a leading one, the result is empty.
std::string AssetSystem::NameOfKey(const std::string& key) {
    const std::size_t lastDot = key.rfind('.');
    if (lastDot == std::string::npos || lastDot == 0) return {};
    const std::size_t previousDot = key.rfind('.', lastDot - 1);
    const std::size_t start = previousDot == std::string::npos ? 0 : previousDot + 1;
    return key.substr(start, lastDot - start);
}

}  // namespace engine
