/*
 * Builds sound files in memory for tests, by letting libsndfile write through callbacks into a
 * growing string instead of to disk. Encode takes any format libsndfile can write, and Wav16 is
 * the short form for 16-bit WAV.
 */
#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audiotest {

// Encodes `samples` (interleaved) into a sound file of libsndfile's `format` (SF_FORMAT_WAV |
// SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS, …) in memory; empty when it cannot.
inline std::string Encode(const std::vector<std::int16_t>& samples, int channels, int rate, int format) {
    // The file and its current position. The callbacks are plain function pointers and cannot
    // capture, so they reach this through the user pointer.
    struct Memory {
        std::string bytes;
        sf_count_t at = 0;
    } memory;
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) { return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* user) {
        auto* m = static_cast<Memory*>(user);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : static_cast<sf_count_t>(m->bytes.size());
        // Positions before the start are clamped to 0; those past the end are allowed, and a write
        // there grows the string.
        m->at = std::max<sf_count_t>(0, base + offset);
        return m->at;
    };
    io.read = [](void* out, sf_count_t count, void* user) {
        auto* m = static_cast<Memory*>(user);
        const sf_count_t n = std::max<sf_count_t>(0, std::min(count, static_cast<sf_count_t>(m->bytes.size()) - m->at));
        std::memcpy(out, m->bytes.data() + m->at, static_cast<std::size_t>(n));
        m->at += n;
        return n;
    };
    io.write = [](const void* in, sf_count_t count, void* user) {
        auto* m = static_cast<Memory*>(user);
        const auto end = static_cast<std::size_t>(m->at + count);
        // Grows only when needed, since libsndfile may seek back to rewrite a header over bytes
        // already there.
        if (m->bytes.size() < end) {
            m->bytes.resize(end);
        }
        std::memcpy(m->bytes.data() + m->at, in, static_cast<std::size_t>(count));
        m->at += count;
        return count;
    };
    io.tell = [](void* user) { return static_cast<Memory*>(user)->at; };
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (file == nullptr) {
        return {};
    }
    // Counts frames, not samples: 200 stereo samples are 100 frames.
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels)));
    // Closing completes the file, so the bytes may only be taken afterwards.
    sf_close(file);
    return memory.bytes;
}

inline std::string Wav16(const std::vector<std::int16_t>& samples, int rate, int channels = 1) {
    return Encode(samples, channels, rate, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

}  // namespace audiotest
