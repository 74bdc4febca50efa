/*
 * Serialises assets into one byte string and checks such a string on the way back. Writing sorts
 * the entries, builds the index with running payload offsets, then puts the header in front and
 * the payloads behind. Parsing goes from the outside in: magic, version, index size, the checksum
 * over header and index, payload size, and last the entries themselves. Each size is checked
 * before anything is read through it, and results reach the caller's output only when everything
 * has passed.
 */
#include "engine/assets/BundleFormat.h"

#include "engine/assets/AssetKey.h"

#include <algorithm>
#include <filesystem>

namespace engine::bundle {
namespace {

constexpr std::string_view MAGIC = "FFBUNDLE";
// 8 magic + 4 version + 4 count + 8 index size + 8 payload size = 32; the checksum that follows
// cannot cover itself.
constexpr std::size_t CHECKED_HEADER_SIZE = 32;  // magic .. payload size
constexpr std::size_t HEADER_SIZE = CHECKED_HEADER_SIZE + 4;
// An entry without its key bytes: key length, offset, size and checksum, 24 bytes in all.
constexpr std::size_t ENTRY_FIXED_SIZE = 4 + 8 + 8 + 4;
constexpr std::string_view NOT_A_BUNDLE = "not a bundle or scrambled with another key";

// Shifting instead of copying memory gives the same bytes on any host: 0x01020304 is written as 04
// 03 02 01.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The caller must have made sure that sizeof(T) bytes exist at `at`. The unsigned char cast keeps
// bytes from 0x80 up from sign-extending over the higher bits.
template <typename T>
T GetLittleEndian(std::string_view bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// Reads the index entries; `cursor` walks the index, which Parse has already bounded.
bool ParseIndex(std::string_view bytes, std::uint32_t count, std::size_t indexEnd, std::size_t payloadStart,
                std::uint64_t payloadSize, Index& out, std::string& error) {
    std::size_t cursor = HEADER_SIZE;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The cursor never passes indexEnd, so this difference cannot wrap.
        if (indexEnd - cursor < 4) {
            error = "index entry " + std::to_string(i) + " is cut short (corrupt file)";
            return false;
        }
        const std::uint32_t keyLength = GetLittleEndian<std::uint32_t>(bytes, cursor);
        // Subtracts step by step instead of adding the untested keyLength to the cursor, which
        // could overflow. With 40 bytes left, 40 - 24 = 16 is the longest key that fits.
        if (indexEnd - cursor < ENTRY_FIXED_SIZE || indexEnd - cursor - ENTRY_FIXED_SIZE < keyLength) {
            error = "index entry " + std::to_string(i) + " is cut short (corrupt file)";
            return false;
        }
        cursor += 4;
        std::string key(bytes.substr(cursor, keyLength));
        cursor += keyLength;
        const std::uint64_t offset = GetLittleEndian<std::uint64_t>(bytes, cursor);
        const std::uint64_t size = GetLittleEndian<std::uint64_t>(bytes, cursor + 8);
        const std::uint32_t checksum = GetLittleEndian<std::uint32_t>(bytes, cursor + 16);
        // Past the offset (8), size (8) and checksum (4) just read.
        cursor += 20;

        std::filesystem::path ignoredPath;
        std::string keyError;
        // Keys in a bundle obey the same rules as requested ones, so an entry that no request
        // could name is refused.
        if (!asset_key::ToRelativePath(key, ignoredPath, keyError)) {
            error = "index entry " + std::to_string(i) + ": " + keyError;
            return false;
        }
        // offset + size could wrap around in 64 bits, hence the subtraction. With 100 payload
        // bytes and offset 90, size 10 passes and 11 does not.
        if (offset > payloadSize || size > payloadSize - offset) {
            error = "asset \"" + key + "\" lies outside the payloads (corrupt file)";
            return false;
        }
        const Slice slice{payloadStart + static_cast<std::size_t>(offset), static_cast<std::size_t>(size)};
        if (Fnv1a(bytes.substr(slice.offset, slice.size)) != checksum) {
            error = "asset \"" + key + "\" fails its checksum (corrupt file)";
            return false;
        }
        // The key may already have been moved from when emplace refuses it, so the message gives
        // the entry's number.
        if (!out.emplace(std::move(key), slice).second) {
            error = "index entry " + std::to_string(i) + " repeats a key (corrupt file)";
            return false;
        }
    }
    // The entries must fill the index exactly; leftover bytes mean that the count and the index
    // size disagree.
    if (cursor != indexEnd) {
        error = "index has " + std::to_string(indexEnd - cursor) + " bytes after its last entry (corrupt file)";
        return false;
    }
    return true;
}

}  // namespace

// Passing an earlier result as `hash` continues it, so two calls over neighbouring pieces equal
// one call over both joined. The multiplication wraps modulo 2^32 by design.
std::uint32_t Fnv1a(std::string_view bytes, std::uint32_t hash) {
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Sorting also puts equal keys side by side, so comparing each with its predecessor finds every
// duplicate. On failure `out` is left as it was.
bool Write(std::vector<Entry> entries, std::string& out, std::string& error) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::string index;
    std::uint64_t payloadSize = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        std::filesystem::path ignoredPath;
        if (!asset_key::ToRelativePath(entry.key, ignoredPath, error)) return false;
        if (i > 0 && entries[i - 1].key == entry.key) {
            error = "asset key \"" + entry.key + "\" appears twice";
            return false;
        }
        PutU32(index, static_cast<std::uint32_t>(entry.key.size()));
        index += entry.key;
        // Offsets count from the start of the payloads: sizes 10, 5 and 7 give offsets 0, 10 and
        // 15.
        PutU64(index, payloadSize);
        PutU64(index, entry.bytes.size());
        PutU32(index, Fnv1a(entry.bytes));
        payloadSize += entry.bytes.size();
    }

    std::string bytes(MAGIC);
    PutU32(bytes, VERSION);
    PutU32(bytes, static_cast<std::uint32_t>(entries.size()));
    PutU64(bytes, index.size());
    PutU64(bytes, payloadSize);
    // At this point `bytes` holds exactly the 32 checked header bytes; their hash seeds the one
    // over the index. Appending anything earlier would change what is covered, and Parse would
    // reject the bundle.
    PutU32(bytes, Fnv1a(index, Fnv1a(bytes)));
    bytes.reserve(bytes.size() + index.size() + payloadSize);
    bytes += index;
    // Must follow the same sorted order as the index loop, since the offsets were summed in that
    // order.
    for (const Entry& entry : entries) bytes += entry.bytes;
    out = std::move(bytes);
    return true;
}

bool Parse(std::string_view bytes, Index& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    // Compares only as many bytes as there are, so a file cut off inside the magic is reported as
    // truncated below and not as a foreign file.
    if (!MAGIC.starts_with(bytes.substr(0, std::min(bytes.size(), MAGIC.size())))) {
        error = NOT_A_BUNDLE;
        return false;
    }
    if (bytes.size() < HEADER_SIZE) {
        error = "truncated: " + std::to_string(bytes.size()) + " bytes, shorter than its header";
        return false;
    }
    const auto version = GetLittleEndian<std::uint32_t>(bytes, 8);
    // Tested ahead of the sizes and checksum, so a bundle of another version is reported as such
    // and not as corrupt.
    if (version != VERSION) {
        error = "bundle format version " + std::to_string(version) + ", this build reads version " +
                std::to_string(VERSION) + " (rebuild the bundles)";
        return false;
    }
    const auto count = GetLittleEndian<std::uint32_t>(bytes, 12);
    const auto indexSize = GetLittleEndian<std::uint64_t>(bytes, 16);
    const auto payloadSize = GetLittleEndian<std::uint64_t>(bytes, 24);
    const auto headerChecksum = GetLittleEndian<std::uint32_t>(bytes, CHECKED_HEADER_SIZE);
    const std::size_t afterHeader = bytes.size() - HEADER_SIZE;
    // Bounds indexSize by the real file length before it is narrowed to size_t and used to slice.
    if (indexSize > afterHeader) {
        error = "truncated: " + std::to_string(bytes.size()) + " bytes, its index alone needs " +
                std::to_string(indexSize);
        return false;
    }
    const std::size_t indexEnd = HEADER_SIZE + static_cast<std::size_t>(indexSize);
    // Chained in the same order as in Write: header first, then index.
    const std::uint32_t actualChecksum =
        Fnv1a(bytes.substr(HEADER_SIZE, static_cast<std::size_t>(indexSize)),
              Fnv1a(bytes.substr(0, CHECKED_HEADER_SIZE)));
    if (actualChecksum != headerChecksum) {
        error = "header or index fails its checksum (corrupt file)";
        return false;
    }
    const std::size_t available = bytes.size() - indexEnd;
    if (payloadSize > available) {
        error = "truncated: " + std::to_string(bytes.size()) + " bytes, its header says " +
                std::to_string(indexEnd + payloadSize);
        return false;
    }
    if (payloadSize < available) {
        error = std::to_string(available - payloadSize) + " unexpected bytes after the payloads (corrupt file)";
        return false;
    }
    Index index;
    // indexEnd is passed twice because the payloads begin right where the index ends. The local
    // index keeps `out` untouched if an entry is refused.
    if (!ParseIndex(bytes, count, indexEnd, indexEnd, payloadSize, index, error)) return false;
    out = std::move(index);
    return true;
}

}  // namespace engine::bundle
