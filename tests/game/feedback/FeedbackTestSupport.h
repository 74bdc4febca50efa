/*
 * Lets a test supply asset files as strings while the shipped assets stay readable: a key is
 * looked up in the map first and passed to the folder only when absent, so an entry hides a
 * shipped file of the same key.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectorySource.h"

namespace flankfist::testing_support {

// Assets held in memory by key, in front of the shipped assets folder.
class MemorySource : public engine::IAssetSource {
public:
    explicit MemorySource(std::map<std::string, std::string> files) : _files(std::move(files)) {}
    std::string Describe() const override { return "memory + " + _inner.Describe(); }
    // The map needs no opening, so success depends on the folder alone.
    bool Open(std::string& error) override { return _inner.Open(error); }
    bool Has(const std::string& key) const override { return _files.count(key) != 0 || _inner.Has(key); }
    bool Read(const std::string& key, std::string& out, std::string& error) const override {
        if (const auto found = _files.find(key); found != _files.end()) {
            out = found->second;
            return true;
        }
        return _inner.Read(key, out, error);
    }

private:
    std::map<std::string, std::string> _files;
    engine::DirectorySource _inner{"assets"};
};

}  // namespace flankfist::testing_support
