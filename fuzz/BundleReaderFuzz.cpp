// The bundle reader, twice per input: as it comes, and with the header checksum made right, so
// mutations get past the first check into the index and the payload checks.
#include <cstring>

#include "engine/assets/BundleFormat.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::size_t HEADER_BYTES = 32;
constexpr std::size_t CHECKSUM_BYTES = 4;

std::uint64_t ReadU64(const std::string& bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(flankfist::fuzz::Text(data, size));
    engine::bundle::Index index;
    std::string error;
    engine::bundle::Parse(bytes, index, error);
    if (bytes.size() < HEADER_BYTES + CHECKSUM_BYTES) return 0;
    const std::size_t indexStart = HEADER_BYTES + CHECKSUM_BYTES;
    const std::uint64_t declared = ReadU64(bytes, 16);
    const std::size_t indexSize = static_cast<std::size_t>(std::min<std::uint64_t>(declared, bytes.size() - indexStart));
    const std::string covered = bytes.substr(0, HEADER_BYTES) + bytes.substr(indexStart, indexSize);
    const std::uint32_t sum = engine::bundle::Fnv1a(covered);
    for (std::size_t i = 0; i < CHECKSUM_BYTES; ++i) bytes[HEADER_BYTES + i] = static_cast<char>((sum >> (8 * i)) & 0xff);
    index.clear();
    engine::bundle::Parse(bytes, index, error);
    return 0;
}
