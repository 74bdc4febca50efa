#pragma once

#include "engine/assets/AssetSystem.h"

#include <filesystem>

namespace engine {

// Overlays configuration tables from a loose folder (--tables DIR): serves only the keys
// "Assets.Project.GameJson.<Name>.json", from DIR/<Name>.json, and only for the files that
// exist, so the bundles still serve every other table. Add it before the bundles so it wins.
class TableFolderSource final : public IAssetSource {
public:
    explicit TableFolderSource(std::filesystem::path folder);

    std::string Describe() const override;
    bool Open(std::string& error) override;
    bool Has(const std::string& key) const override;
    bool Read(const std::string& key, std::string& out, std::string& error) const override;

private:
    // The file serving `key`, or false when the key is not a table key.
    bool FileOf(const std::string& key, std::filesystem::path& out, std::string& error) const;

    std::filesystem::path _folder;
};

}  // namespace engine
