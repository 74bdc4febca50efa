#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"

// AudioClip::Decode on libsndfile: it tells MP3, Ogg Vorbis and WAV apart by their bytes (never by
// a name), reads all three from memory through one interface, and hands MP3 to mpg123 with the
// encoder's delay and padding removed, so a clip decodes to exactly the frames that were encoded.
namespace engine {
namespace {

// A decoded clip may not outgrow this much audio: a small crafted file cannot make us allocate
// without bound (ten minutes is twenty times the music loop).
constexpr double MAX_SECONDS = 600.0;
constexpr sf_count_t READ_FRAMES = 4096;

// The read-only memory file libsndfile reads through its virtual I/O.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->at : size;
    const sf_count_t to = base + offset;
    if (to < 0 || to > size) {
        return -1;
    }
    file->at = to;
    return file->at;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - file->at));
    std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(n));
    file->at += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// The name of a container we accept, or null for one we do not.
const char* AcceptedFormat(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
            return "WAV";
        case SF_FORMAT_MPEG:
            return "MP3";
        case SF_FORMAT_OGG:
            return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS ? "Ogg Vorbis" : nullptr;
        default:
            return nullptr;
    }
}

class OpenSoundFile {
public:
    OpenSoundFile(std::string_view bytes, SF_INFO& info) : _memory{bytes} {
        SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
        _file = sf_open_virtual(&io, SFM_READ, &info, &_memory);
    }
    ~OpenSoundFile() {
        if (_file != nullptr) {
            sf_close(_file);
        }
    }
    OpenSoundFile(const OpenSoundFile&) = delete;
    OpenSoundFile& operator=(const OpenSoundFile&) = delete;

    SNDFILE* get() const { return _file; }

private:
    MemoryFile _memory;
    SNDFILE* _file = nullptr;
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name, std::string_view bytes, std::string& error) {
    SF_INFO info{};
    OpenSoundFile file(bytes, info);
    if (file.get() == nullptr) {
        error = std::string("not an MP3, Ogg Vorbis or WAV file (") + sf_strerror(nullptr) + ")";
        return nullptr;
    }
    const char* format = AcceptedFormat(info.format);
    if (format == nullptr) {
        SF_FORMAT_INFO container{};
        container.format = info.format & SF_FORMAT_TYPEMASK;
        sf_command(nullptr, SFC_GET_FORMAT_INFO, &container, sizeof container);
        error = std::string("a sound file, but ") + (container.name != nullptr ? container.name : "of another kind") +
                ", not MP3, Ogg Vorbis or WAV";
        return nullptr;
    }
    if (info.channels < 1 || info.channels > MAX_CHANNELS) {
        error = std::string(format) + ": " + std::to_string(info.channels) + " channels, expected 1 or 2";
        return nullptr;
    }
    if (info.samplerate < 1 || info.samplerate > MAX_FREQUENCY) {
        error = std::string(format) + ": sample rate " + std::to_string(info.samplerate) + ", expected 1 to " +
                std::to_string(MAX_FREQUENCY);
        return nullptr;
    }
    // Decoders overshoot full scale a little; clip those samples rather than let them wrap round.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    const auto maxFrames = static_cast<sf_count_t>(MAX_SECONDS * info.samplerate);
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<std::int16_t> samples;
    sf_count_t frames = 0;
    for (;;) {
        samples.resize(static_cast<std::size_t>(frames + READ_FRAMES) * channels);
        const sf_count_t got = sf_readf_short(file.get(), samples.data() + frames * info.channels, READ_FRAMES);
        if (got <= 0) {
            break;
        }
        frames += got;
        if (frames > maxFrames) {
            error = std::string(format) + ": longer than " + std::to_string(static_cast<int>(MAX_SECONDS)) +
                    " seconds";
            return nullptr;
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        error = std::string(format) + ": " + sf_strerror(file.get());
        return nullptr;
    }
    if (frames == 0) {
        error = std::string(format) + ": no audio in it";
        return nullptr;
    }
    samples.resize(static_cast<std::size_t>(frames) * channels);
    return FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
}

}  // namespace engine
