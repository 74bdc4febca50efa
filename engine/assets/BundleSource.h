#pragma once

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleFormat.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Serves the assets packed in one bundle file. The engine does not know the bundle key: Open
// reads the whole file, hands its bytes to `unscramble` (the game's byte hook) and then checks
// the result from end to end, so a truncated, corrupt or wrongly keyed file fails Open with the
// file's name and is never served. The unscrambled bytes are kept for the source's lifetime.
class BundleSource final : public IAssetSource {
public:
    using ByteHook = std::function<void(std::string& fileBytes)>;

    BundleSource(std::filesystem::path file, ByteHook unscramble);

    // While on, every bundle file opened stays in memory for the rest of the process, and a later
    // Open of the same file (the same path) serves it from there without reading or checking it
    // again; processes forked afterwards share those pages. For a tool that starts the game many
    // times from one process (the balance simulator). Off again drops what was kept.
    static void KeepOpened(bool keep);

    std::string Describe() const override;
    bool Open(std::string& error) override;
    bool Has(const std::string& key) const override;
    bool Read(const std::string& key, std::string& out, std::string& error) const override;
    void ListKeys(std::vector<std::string>& out) const override;

private:
    struct Opened {
        std::string bytes;  // unscrambled
        bundle::Index index;
    };

    std::filesystem::path _file;
    ByteHook _unscramble;
    std::shared_ptr<const Opened> _opened;
};

}  // namespace engine
