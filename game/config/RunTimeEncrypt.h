#pragma once

#include <cstdint>
#include <string>

namespace flankfist {

// The byte scrambler of the asset bundles. The bundler applies it to every bundle it writes and
// the game hands it to BundleSource as the byte hook, so one routine both scrambles and
// unscrambles. The key is the build setting FLANKFIST_BUNDLE_KEY, shared by both sides; bundles
// packed with another key are rejected when opened.
class RunTimeEncrypt {
public:
    static const std::uint8_t bunldekey;

    // XORs every byte of `fileBytes` with `bunldekey` in place and returns the same string;
    // applying it twice restores the input.
    static std::string& EncyptOrDesAssetBunlde(std::string& fileBytes);
};

}  // namespace flankfist
