/*
 * Decides which places the asset system reads from and adds them in the order that gives the
 * earlier ones priority. The command line's folders are checked before use, and a problem comes
 * back as text instead of an exception.
 */
#include "game/shell/AssetSetup.h"

#include <fstream>
#include <memory>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/DirectorySource.h"
#include "engine/assets/TableFolderSource.h"
#include "game/config/RunTimeEncrypt.h"

namespace flankfist {
namespace fs = std::filesystem;

std::string AddAssetSources(engine::AssetSystem& assets, const AssetOptions& options) {
    // With an error code passed in, is_directory answers false for a missing or unreadable path
    // instead of throwing.
    std::error_code ec;
    if (!options.tablesDir.empty()) {
        if (!fs::is_directory(options.tablesDir, ec)) {
            return "--tables " + options.tablesDir.string() + ": not a folder";
        }
        assets.AddSource(std::make_unique<engine::TableFolderSource>(options.tablesDir));
    }
    if (!options.assetsDir.empty()) {
        if (!fs::is_directory(options.assetsDir, ec)) {
            return "--assets " + options.assetsDir.string() + ": not a folder";
        }
        assets.AddSource(std::make_unique<engine::DirectorySource>(options.assetsDir));
        // Returning here means the bundle list is not even opened when a source folder is given.
        return {};
    }
    const fs::path manifest = options.bundleDir / "bundles.txt";
    std::ifstream list(manifest);
    if (!list) {
        return "no bundles in " + options.bundleDir.string() + " (" + manifest.string() +
               " is missing; build the game, or pass --assets DIR)";
    }
    for (std::string name; std::getline(list, name);) {
        if (name.empty()) {
            continue;
        }
        // A listed name must stay within bundleDir, so a slash or ".." anywhere ends the set-up.
        // Sources added for earlier lines remain in `assets`.
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            return manifest.string() + ": \"" + name + "\" is not a bundle file name";
        }
        // The function given to the source runs the game's own transformation on the bundle's
        // bytes, in place.
        assets.AddSource(std::make_unique<engine::BundleSource>(
            options.bundleDir / name, [](std::string& bytes) { RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes); }));
    }
    return {};
}

}  // namespace flankfist
