#include "engine/audio/AudioClip.h"

#include <cstring>

namespace engine {
namespace {

// The clip file (docs/AUDIO.md): a 16-byte header, then the samples to the end of the file.
constexpr char MAGIC[4] = {'F', 'F', 'A', 'U'};
constexpr std::uint8_t VERSION = 1;
constexpr std::size_t HEADER_SIZE = 16;

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

bool ValidShape(int channels, int frequency) {
    return channels >= 1 && channels <= AudioClip::MAX_CHANNELS && frequency >= 1 &&
           frequency <= AudioClip::MAX_FREQUENCY;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name, std::string_view bytes, std::string& error) {
    if (bytes.size() < HEADER_SIZE) {
        error = "header: " + std::to_string(bytes.size()) + " bytes, a clip file needs at least " +
                std::to_string(HEADER_SIZE);
        return nullptr;
    }
    if (std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        error = "header: not a clip file (it does not start with \"FFAU\")";
        return nullptr;
    }
    const auto version = static_cast<std::uint8_t>(bytes[4]);
    const int channels = static_cast<std::uint8_t>(bytes[5]);
    const int bits = static_cast<std::uint8_t>(bytes[6]);
    const auto reserved = static_cast<std::uint8_t>(bytes[7]);
    const std::uint32_t frequency = ReadU32(bytes, 8);
    const std::uint32_t frames = ReadU32(bytes, 12);
    if (version != VERSION) {
        error = "header: version " + std::to_string(version) + ", only version 1 is known";
        return nullptr;
    }
    if (channels < 1 || channels > MAX_CHANNELS) {
        error = "header: " + std::to_string(channels) + " channels, expected 1 or 2";
        return nullptr;
    }
    if (bits != 8 && bits != 16) {
        error = "header: " + std::to_string(bits) + " bits per sample, expected 8 or 16";
        return nullptr;
    }
    if (reserved != 0) {
        error = "header: reserved byte 7 is " + std::to_string(reserved) + ", expected 0";
        return nullptr;
    }
    if (frequency < 1 || frequency > static_cast<std::uint32_t>(MAX_FREQUENCY)) {
        error = "header: sample rate " + std::to_string(frequency) + ", expected 1 to " +
                std::to_string(MAX_FREQUENCY);
        return nullptr;
    }
    if (frames == 0) {
        error = "header: 0 frames, a clip needs at least one";
        return nullptr;
    }
    // 64-bit arithmetic: frames * channels * 2 cannot overflow it, and the comparison with the
    // real size below bounds the allocation by the file itself.
    const std::uint64_t sampleCount = static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels);
    const std::uint64_t expected = sampleCount * static_cast<std::uint64_t>(bits / 8);
    const std::uint64_t actual = bytes.size() - HEADER_SIZE;
    if (actual != expected) {
        error = "samples: " + std::to_string(actual) + " bytes after the header, the header announces " +
                std::to_string(expected) + " (" + std::to_string(frames) + " frames)";
        return nullptr;
    }

    std::vector<std::int16_t> samples(static_cast<std::size_t>(sampleCount));
    const char* data = bytes.data() + HEADER_SIZE;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (bits == 8) {
            samples[i] = static_cast<std::int16_t>(static_cast<std::int8_t>(data[i]) * 256);
        } else {
            const auto lo = static_cast<std::uint16_t>(static_cast<unsigned char>(data[2 * i]));
            const auto hi = static_cast<std::uint16_t>(static_cast<unsigned char>(data[2 * i + 1]));
            samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
        }
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, static_cast<int>(frequency)));
}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, int frames, int channels, int frequency) {
    if (frames < 1 || channels < 1) {
        return nullptr;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0);
    return FromSamples(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                         int channels, int frequency) {
    if (samples.empty() || !ValidShape(channels, frequency) ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

}  // namespace engine
