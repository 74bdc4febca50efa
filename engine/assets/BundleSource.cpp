/*
 * Loads a bundle file into memory and answers lookups from it. Open reads, unscrambles and parses
 * the bytes, and Read copies one asset out by the offset and size in the index. Has, Read and
 * ListKeys work on what the last Open left, so Open must succeed first. A process-wide store,
 * switched by KeepOpened, lets sources share a parsed bundle.
 */
#include "engine/assets/BundleSource.h"

#include "engine/assets/FileBytes.h"

#include <map>
#include <utility>

namespace engine {
namespace {

struct Kept {
    bool on = false;
    std::map<std::string, std::shared_ptr<const void>> bundles;  // by path
};

Kept& KeptBundles() {
    static Kept kept;
    return kept;
}

}  // namespace

void BundleSource::KeepOpened(bool keep) {
    KeptBundles().on = keep;
    // This drops the store's references; a source that is already open holds its own and goes on
    // serving.
    if (!keep) KeptBundles().bundles.clear();
}

BundleSource::BundleSource(std::filesystem::path file, ByteHook unscramble)
    : _file(std::move(file)), _unscramble(std::move(unscramble)) {}

std::string BundleSource::Describe() const { return "bundle " + _file.string(); }

bool BundleSource::Open(std::string& error) {
    // Cleared first, so that a failed reopen leaves the source closed instead of serving the
    // earlier contents.
    _opened.reset();
    Kept& kept = KeptBundles();
    if (kept.on) {
        if (const auto found = kept.bundles.find(_file.string()); found != kept.bundles.end()) {
            // The store holds `const void` because Opened is private to this class. The cast back
            // is valid since the end of Open, which fills the store, puts in pointers to Opened.
            _opened = std::static_pointer_cast<const Opened>(found->second);
            return true;
        }
    }
    std::string bytes;
    if (!ReadFileBytes(_file, bytes, error)) {
        error = Describe() + ": " + error;
        return false;
    }
    if (_unscramble) _unscramble(bytes);
    bundle::Index index;
    if (!bundle::Parse(bytes, index, error)) {
        error = Describe() + ": " + error;
        return false;
    }
    auto opened = std::make_shared<Opened>();
    opened->bytes = std::move(bytes);
    opened->index = std::move(index);
    _opened = std::move(opened);
    if (kept.on) kept.bundles[_file.string()] = _opened;
    return true;
}

void BundleSource::ListKeys(std::vector<std::string>& out) const {
    if (_opened == nullptr) return;
    for (const auto& [key, slice] : _opened->index) out.push_back(key);
}

bool BundleSource::Has(const std::string& key) const { return _opened != nullptr && _opened->index.contains(key); }

bool BundleSource::Read(const std::string& key, std::string& out, std::string& error) const {
    if (_opened == nullptr) {
        error = Describe() + ": is not open";
        return false;
    }
    const auto found = _opened->index.find(key);
    if (found == _opened->index.end()) {
        error = Describe() + ": has no asset \"" + key + "\"";
        return false;
    }
    out.assign(_opened->bytes, found->second.offset, found->second.size);
    return true;
}

}  // namespace engine
