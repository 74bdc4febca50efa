#pragma once

#include "engine/assets/AssetSystem.h"

#include <filesystem>

namespace engine {

// Serves assets straight from a folder (development: --assets DIR). The key
// "Assets.Project.GameJson.Chapter.json" is the file <root>/Project/GameJson/Chapter.json.
// Files are read on every request, so edits show up without repacking.
class DirectorySource final : public IAssetSource {
public:
    explicit DirectorySource(std::filesystem::path root);

    std::string Describe() const override;
    bool Open(std::string& error) override;
    bool Has(const std::string& key) const override;
    bool Read(const std::string& key, std::string& out, std::string& error) const override;
    // Walks the whole folder: files no key can name are left out.
    void ListKeys(std::vector<std::string>& out) const override;

private:
    std::filesystem::path _root;
};

}  // namespace engine
