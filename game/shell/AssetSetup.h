#pragma once

#include <filesystem>
#include <string>

namespace engine {
class AssetSystem;
}

namespace flankfist {

// Where the game's assets come from, as chosen on the command line.
struct AssetOptions {
    std::filesystem::path bundleDir;  // packed bundles (bundles.txt lists them); the default
    std::filesystem::path assetsDir;  // --assets: the source folder instead of the bundles
    std::filesystem::path tablesDir;  // --tables: the fifteen tables from here, the rest as above
};

// Adds the sources to `assets` in priority order: the table folder first (so designers' tables
// win), then the asset folder or every bundle listed in bundleDir/bundles.txt. Returns an empty
// string, or a message naming the folder or file that is unusable.
std::string AddAssetSources(engine::AssetSystem& assets, const AssetOptions& options);

}  // namespace flankfist
