#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

// The 16-byte clip header followed by `payload`, each field given as is so that tests can write
// broken headers.
inline std::string ClipHeader(std::uint8_t version, std::uint8_t channels, std::uint8_t bits, std::uint8_t reserved,
                              std::uint32_t rate, std::uint32_t frames) {
    std::string bytes = "FFAU";
    bytes += static_cast<char>(version);
    bytes += static_cast<char>(channels);
    bytes += static_cast<char>(bits);
    bytes += static_cast<char>(reserved);
    for (std::uint32_t value : {rate, frames}) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    return bytes;
}

// A valid 16-bit clip file holding `samples`.
inline std::string Clip16(const std::vector<std::int16_t>& samples, std::uint32_t rate, std::uint8_t channels = 1) {
    std::string bytes = ClipHeader(1, channels, 16, 0, rate, static_cast<std::uint32_t>(samples.size() / channels));
    for (std::int16_t s : samples) {
        const auto u = static_cast<std::uint16_t>(s);
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

}  // namespace audiotest
