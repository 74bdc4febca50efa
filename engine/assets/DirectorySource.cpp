/*
 * Maps asset keys to files below a root folder and reads them on demand. Open merely checks that
 * the folder exists and keeps nothing, so the other methods go to the disk on each call. Key and
 * path are converted in both directions by asset_key.
 */
#include "engine/assets/DirectorySource.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/FileBytes.h"

#include <utility>

namespace engine {

DirectorySource::DirectorySource(std::filesystem::path root) : _root(std::move(root)) {}

std::string DirectorySource::Describe() const { return "folder " + _root.string(); }

bool DirectorySource::Open(std::string& error) {
    std::error_code code;
    // The overloads taking an error code make a file system failure come back as false instead of
    // an exception.
    if (!std::filesystem::is_directory(_root, code)) {
        error = Describe() + ": " + (std::filesystem::exists(_root, code) ? "not a folder" : "does not exist");
        return false;
    }
    return true;
}

bool DirectorySource::Has(const std::string& key) const {
    std::filesystem::path relative;
    std::string ignored;
    std::error_code code;
    return asset_key::ToRelativePath(key, relative, ignored) &&
           std::filesystem::is_regular_file(_root / relative, code);
}

bool DirectorySource::Read(const std::string& key, std::string& out, std::string& error) const {
    std::filesystem::path relative;
    if (!asset_key::ToRelativePath(key, relative, error)) return false;
    if (!ReadFileBytes(_root / relative, out, error)) {
        error = Describe() + ": " + error;
        return false;
    }
    return true;
}

void DirectorySource::ListKeys(std::vector<std::string>& out) const {
    std::error_code code;
    // increment sets `code` anew before the loop tests it. A failed check of one entry therefore
    // skips that entry, while a failed step ends the walk with the keys found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(_root, code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
        if (!it->is_regular_file(code)) continue;
        std::string key;
        std::string ignored;
        if (asset_key::FromRelativePath(it->path().lexically_relative(_root), key, ignored)) {
            out.push_back(std::move(key));
        }
    }
}

}  // namespace engine
