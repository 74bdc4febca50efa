/*
 * Brings the output folder in line with a list of planned bundles. WriteBundleFolder serializes
 * and scrambles each bundle in memory, leaves files that already match untouched, then deletes
 * bundles nobody planned and writes the manifest last. Each step returns false with the error text
 * filled in, and the first failure stops the run, so the manifest is replaced only after
 * everything before it succeeded.
 */
#include "app/bundler/BundleFolder.h"

#include "engine/assets/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace bundler {
namespace {

// Writes through a temporary file and a rename, so a failed run never leaves a half-written
// bundle where the game would open it.
bool WriteAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    // The temporary file sits beside its target, so the rename stays within one folder and
    // replaces the old file in one step.
    const std::filesystem::path temp = path.string() + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Saved before fclose, which may overwrite errno. A close can itself report a failed write, so
    // its result counts too.
    int failure = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    std::error_code code;
    if (!ok) {
        error = "cannot write " + temp.string() + ": " + std::strerror(failure);
        std::filesystem::remove(temp, code);
        return false;
    }
    std::filesystem::rename(temp, path, code);
    if (code) {
        error = "cannot rename " + temp.string() + " to " + path.string() + ": " + code.message();
        // The message is built first because this call overwrites code.
        std::filesystem::remove(temp, code);
        return false;
    }
    return true;
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::string existing;
    std::string ignored;
    // A file that cannot be read, such as one not there yet, counts as changed. An unchanged one
    // keeps its modification time.
    if (engine::ReadFileBytes(path, existing, ignored) && existing == bytes) return true;
    return WriteAtomically(path, bytes, error);
}

bool RemoveStaleBundles(const std::filesystem::path& outDir, const std::set<std::string>& keep, std::string& error) {
    std::error_code code;
    for (const auto& item : std::filesystem::directory_iterator(outDir, code)) {
        const std::filesystem::path& path = item.path();
        if (path.extension() != ".bundle" || keep.contains(path.filename().string())) continue;
        // False without an error code means the file was already gone, which is as good as
        // removing it.
        if (!std::filesystem::remove(path, code) && code) {
            error = "cannot remove the stale bundle " + path.string() + ": " + code.message();
            return false;
        }
    }
    if (code) {
        error = "cannot list " + outDir.string() + ": " + code.message();
        return false;
    }
    return true;
}

}  // namespace

bool WriteBundleFolder(const std::vector<PlannedBundle>& bundles, const std::filesystem::path& outDir,
                       const Scrambler& scramble, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(outDir, code);
    if (code) {
        error = "cannot create " + outDir.string() + ": " + code.message();
        return false;
    }
    std::set<std::string> written;
    std::string manifest;
    for (const PlannedBundle& bundle : bundles) {
        const std::string fileName = bundle.name + ".bundle";
        const std::filesystem::path path = outDir / fileName;
        std::string bytes;
        if (!engine::bundle::Write(bundle.entries, bytes, error)) {
            error = path.string() + ": " + error;
            return false;
        }
        // Done before the comparison with the file on disk, which holds scrambled bytes; the
        // scrambler must give the same output for the same input or each run would rewrite the
        // file.
        if (scramble) scramble(bytes);
        if (!WriteIfChanged(path, bytes, error)) return false;
        written.insert(fileName);
        manifest += fileName + "\n";
    }
    // An empty plan removes every .bundle file here and writes an empty manifest. The manifest
    // keeps the order of the bundles passed in, so the caller has to sort them.
    return RemoveStaleBundles(outDir, written, error) && WriteAtomically(outDir / MANIFEST_NAME, manifest, error);
}

}  // namespace bundler
