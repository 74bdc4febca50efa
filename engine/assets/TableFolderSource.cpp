/*
 * Serves table assets from one flat folder on disk. Has and Read both map a key to a file through
 * FileOf, so they agree on which keys belong here; nothing is cached, and each call goes back to
 * the disk.
 */
#include "engine/assets/TableFolderSource.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/FileBytes.h"

#include <utility>

namespace engine {
namespace {

const std::filesystem::path TABLE_FOLDER = std::filesystem::path("Project") / "GameJson";

}  // namespace

TableFolderSource::TableFolderSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::string TableFolderSource::Describe() const { return "table folder " + _folder.string(); }

bool TableFolderSource::Open(std::string& error) {
    // The error_code overloads report a file system failure as false instead of throwing.
    std::error_code code;
    if (!std::filesystem::is_directory(_folder, code)) {
        error = Describe() + ": " + (std::filesystem::exists(_folder, code) ? "not a folder" : "does not exist");
        return false;
    }
    return true;
}

bool TableFolderSource::FileOf(const std::string& key, std::filesystem::path& out, std::string& error) const {
    std::filesystem::path relative;
    if (!asset_key::ToRelativePath(key, relative, error)) return false;
    // The parent must match exactly, so Project/GameJson/Sub/A.json is refused.
    // Project/GameJson/A.json passes, and only its file name is joined to the folder, giving
    // A.json directly inside it.
    if (relative.parent_path() != TABLE_FOLDER || relative.extension() != ".json") {
        error = Describe() + ": \"" + key + "\" is not a table key";
        return false;
    }
    out = _folder / relative.filename();
    return true;
}

bool TableFolderSource::Has(const std::string& key) const {
    std::filesystem::path file;
    std::string ignored;
    std::error_code code;
    return FileOf(key, file, ignored) && std::filesystem::is_regular_file(file, code);
}

bool TableFolderSource::Read(const std::string& key, std::string& out, std::string& error) const {
    std::filesystem::path file;
    if (!FileOf(key, file, error)) return false;
    if (!ReadFileBytes(file, out, error, MAX_TEXT_INPUT_BYTES)) {
        error = Describe() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
