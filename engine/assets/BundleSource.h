#pragma once

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleFormat.h"

#include <filesystem>
#include <functional>

namespace engine {

// Serves the assets packed in one bundle file. The engine does not know the bundle key: Open
// reads the whole file, hands its bytes to `unscramble` (the game's byte hook) and then checks
// the result from end to end, so a truncated, corrupt or wrongly keyed file fails Open with the
// file's name and is never served. The unscrambled bytes are kept for the source's lifetime.
class BundleSource final : public IAssetSource {
public:
    using ByteHook = std::function<void(std::string& fileBytes)>;

    BundleSource(std::filesystem::path file, ByteHook unscramble);

    std::string Describe() const override;
    bool Open(std::string& error) override;
    bool Has(const std::string& key) const override;
    bool Read(const std::string& key, std::string& out, std::string& error) const override;

private:
    std::filesystem::path _file;
    ByteHook _unscramble;
    std::string _bytes;
    bundle::Index _index;
};

}  // namespace engine
