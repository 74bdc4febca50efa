/*
 * XORs each byte of a bundle with one key byte fixed at build time, changing the string in place.
 */
#include "game/config/RunTimeEncrypt.h"

#ifndef FLANKFIST_BUNDLE_KEY
#error "FLANKFIST_BUNDLE_KEY must be defined by the build (CMake cache variable of the same name)"
#endif

// The cast below would silently cut a wider value: 0x141 would become 0x41.
static_assert(FLANKFIST_BUNDLE_KEY >= 0 && FLANKFIST_BUNDLE_KEY <= 0xFF, "FLANKFIST_BUNDLE_KEY must fit in one byte");

namespace flankfist {

const std::uint8_t RunTimeEncrypt::bunldekey = static_cast<std::uint8_t>(FLANKFIST_BUNDLE_KEY);

std::string& RunTimeEncrypt::EncyptOrDesAssetBunlde(std::string& fileBytes) {
    for (char& byte : fileBytes) {
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ bunldekey);
    }
    return fileBytes;
}

}  // namespace flankfist
