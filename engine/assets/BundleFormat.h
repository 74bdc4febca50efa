#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The bundle file format, shared by the bundler (Write) and BundleSource (Parse) so the two
// cannot drift apart. All integers are little-endian:
//
//   header   magic "FFBUNDLE", u32 version, u32 entry count, u64 index size, u64 payload size,
//            u32 FNV-1a of the header's first 32 bytes followed by the index
//   index    per entry: u32 key length, key bytes, u64 payload offset, u64 size, u32 FNV-1a
//   payloads the assets' bytes, in index order
//
// These are the bytes before scrambling: on disk every byte of the file, header included, is
// XORed with the bundle key by the game's byte hook, which neither function here knows.
namespace engine::bundle {

inline constexpr std::uint32_t VERSION = 1;

struct Entry {
    std::string key;
    std::string bytes;
};

// Where one asset's bytes sit inside the whole bundle.
struct Slice {
    std::size_t offset = 0;
    std::size_t size = 0;
};

using Index = std::map<std::string, Slice, std::less<>>;

// Packs `entries` sorted by key, so the same assets always give the same bytes. False when a key
// is not a valid asset key or appears twice.
bool Write(std::vector<Entry> entries, std::string& out, std::string& error);

// Checks a whole bundle (magic, version, sizes, index and every payload checksum) and lists where
// each asset sits. False with `error` saying what is wrong; the caller prefixes the file name.
bool Parse(std::string_view bytes, Index& out, std::string& error);

std::uint32_t Fnv1a(std::string_view bytes, std::uint32_t hash = 2166136261u);

}  // namespace engine::bundle
