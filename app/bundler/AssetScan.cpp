/*
 * Turns an asset folder into a plan of bundles held in memory; nothing is written to disk here.
 * ListFiles walks the tree and returns paths relative to the root, and ScanAssets assigns each one
 * to a bundle by its second path part, derives its key and reads its bytes. A bad file is noted in
 * the shared ScanResult and the scan goes on, so one run can report several problems. Callers must
 * check errors before using bundles, which may then be incomplete.
 */
#include "app/bundler/AssetScan.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/FileBytes.h"

#include <algorithm>
#include <map>

namespace bundler {
namespace {

// Tests each part, so Project/.cache/a.png is hidden through its folder. The path must be relative
// to the root, or a dot folder above the root would hide everything.
bool IsHidden(const std::filesystem::path& relative) {
    return std::any_of(relative.begin(), relative.end(),
                       [](const std::filesystem::path& part) { return part.string().starts_with('.'); });
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& root, ScanResult& result) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    std::filesystem::recursive_directory_iterator it(root, code);
    for (; !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
        const std::filesystem::path relative = it->path().lexically_relative(root);
        if (IsHidden(relative)) {
            // Without this the iterator would still descend into the hidden folder and test each
            // file below it.
            if (it->is_directory(code)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(code)) files.push_back(relative);
    }
    if (code) result.errors.push_back("cannot list " + root.string() + ": " + code.message());
    // Directory order is unspecified; sorting keeps the order of messages the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

ScanResult ScanAssets(const std::filesystem::path& assetsRoot) {
    ScanResult result;
    std::error_code code;
    if (!std::filesystem::exists(assetsRoot, code)) {
        result.warnings.push_back("asset folder " + assetsRoot.string() + " does not exist; nothing to pack");
        return result;
    }
    if (!std::filesystem::is_directory(assetsRoot, code)) {
        result.errors.push_back(assetsRoot.string() + " is not a folder");
        return result;
    }

    std::map<std::string, PlannedBundle> bundles;
    for (const std::filesystem::path& relative : ListFiles(assetsRoot, result)) {
        const std::string shown = (assetsRoot / relative).string();
        auto part = relative.begin();
        if (*part != "Project") {
            result.warnings.push_back(shown + ": not packed, only files under Project/ are game assets");
            continue;
        }
        // Project/ui/a.png has three parts, the fewest that name a bundle. Project/a.png has two,
        // and its file name would be taken for the bundle's.
        if (std::distance(relative.begin(), relative.end()) < 3) {
            result.errors.push_back(shown + ": files directly in Project/ belong to no bundle; move it into a folder");
            continue;
        }
        const std::string bundleName = (++part)->string();
        std::string key;
        std::string error;
        if (!engine::asset_key::FromRelativePath(relative, key, error)) {
            result.errors.push_back(assetsRoot.string() + "/" + error);
            continue;
        }
        std::string bytes;
        if (!engine::ReadFileBytes(assetsRoot / relative, bytes, error)) {
            result.errors.push_back(error);
            continue;
        }
        // Created only once a file has its key and bytes, so a folder that yields no file yields
        // no bundle.
        PlannedBundle& bundle = bundles[bundleName];
        bundle.name = bundleName;
        bundle.entries.push_back({std::move(key), std::move(bytes)});
    }
    for (auto& [name, bundle] : bundles) {
        std::sort(bundle.entries.begin(), bundle.entries.end(),
                  [](const auto& a, const auto& b) { return a.key < b.key; });
        result.bundles.push_back(std::move(bundle));
    }
    return result;
}

}  // namespace bundler
