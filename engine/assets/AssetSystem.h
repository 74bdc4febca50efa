#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One loaded asset. `name` is the asset's own name: the last-but-one dot segment of its key
// ("Assets.Project.GameJson.Chapter.json" -> "Chapter"); table loaders store tables by it.
struct Asset {
    std::string key;
    std::string name;
    std::string bytes;
};

// Where asset bytes come from: a folder during development, packed bundles otherwise.
// Sources are consulted in the order they were added; the first that has the key wins.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // Short description for messages ("bundle build/assets/tables.bundle", "folder assets/").
    virtual std::string Describe() const = 0;
    // Opens the source (reads a bundle's index). False with `error` naming the file on failure.
    virtual bool Open(std::string& error) = 0;
    virtual bool Has(const std::string& key) const = 0;
    // The asset's bytes, or false with `error` naming the file when they cannot be read.
    virtual bool Read(const std::string& key, std::string& out, std::string& error) const = 0;
    // Adds the keys the open source serves to `out`; one that cannot tell them adds none.
    virtual void ListKeys(std::vector<std::string>& /*out*/) const {}
};

// Asynchronous asset loading on the main thread.
//
// Contract: completions (of Init and of Load) never run inside the call that asked for them;
// they run from Pump(), which the frame loop calls once per frame, so a request made during
// frame N completes during frame N+1 at the earliest. A missing key completes with a null asset
// and a logged error naming the key.
//
// Requests complete in the order they were made; Init is a request too, so loads asked for right
// after Init see the opened sources. A loaded Asset is cached by key: every later load of that
// key gets the same object, alive until the AssetSystem is destroyed. Sources are opened by
// Init; one that fails to open is never consulted, and one added after Init waits for the next
// Init. Main thread only; Pump called from inside a completion does nothing, and the system
// must not be destroyed from inside one.
class AssetSystem {
public:
    using LoadCallback = std::function<void(const Asset* asset)>;
    using InitCallback = std::function<void(bool ok, const std::string& error)>;

    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    void AddSource(std::unique_ptr<IAssetSource> source);
    // Opens every source; `done` reports the first failure (the game shows it on the loading screen).
    void Init(InitCallback done);
    void Load(const std::string& key, LoadCallback done);
    // Synchronous lookup for tools (the table checker, the bundler); not for game code.
    bool ReadNow(const std::string& key, std::string& out, std::string& error) const;
    // The keys ending in `suffix` that the open sources can list (see IAssetSource::ListKeys),
    // sorted, each once. For tools, like ReadNow.
    std::vector<std::string> ListKeys(std::string_view suffix) const;
    void Pump();

    static std::string NameOfKey(const std::string& key);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
