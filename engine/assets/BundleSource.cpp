#include "engine/assets/BundleSource.h"

#include "engine/assets/FileBytes.h"

#include <utility>

namespace engine {

BundleSource::BundleSource(std::filesystem::path file, ByteHook unscramble)
    : _file(std::move(file)), _unscramble(std::move(unscramble)) {}

std::string BundleSource::Describe() const { return "bundle " + _file.string(); }

bool BundleSource::Open(std::string& error) {
    _bytes.clear();
    _index.clear();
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
    _bytes = std::move(bytes);
    _index = std::move(index);
    return true;
}

bool BundleSource::Has(const std::string& key) const { return _index.contains(key); }

bool BundleSource::Read(const std::string& key, std::string& out, std::string& error) const {
    const auto found = _index.find(key);
    if (found == _index.end()) {
        error = Describe() + ": has no asset \"" + key + "\"";
        return false;
    }
    out.assign(_bytes, found->second.offset, found->second.size);
    return true;
}

}  // namespace engine
