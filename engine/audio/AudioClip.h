#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound in memory: 16-bit signed samples, interleaved when it has two channels. Immutable once
// made, so one clip is shared by every source that plays it (hold it by shared_ptr; a playing
// voice keeps its clip alive). Clips come from MP3, Ogg Vorbis or WAV files, or are made in code.
class AudioClip {
public:
    static constexpr int MAX_CHANNELS = 2;
    static constexpr int MAX_FREQUENCY = 192000;

    // Decodes an MP3, Ogg Vorbis or WAV file, told apart by its bytes, into every frame that was
    // encoded (an MP3's encoder delay and padding are not part of the clip, so a loop stays
    // seamless). `name` is the clip's own name (the asset's name). Anything else, or a file of
    // more than two channels or an unusable rate, gives null with `error` saying what is wrong.
    static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view bytes, std::string& error);

    // A clip of `frames` zero samples per channel; null for a count, channel number or frequency
    // out of range. Silence("", 1, 1, 1) is one second long.
    static std::shared_ptr<const AudioClip> Silence(std::string name, int frames, int channels, int frequency);

    // A clip of the given samples (interleaved); null when they are empty, not a whole number of
    // frames, or the channel number or frequency is out of range.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                         int channels, int frequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    // Frames per second.
    int frequency() const { return _frequency; }
    // Frames: one sample per channel.
    std::size_t frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // Seconds it takes to play once.
    double length() const { return static_cast<double>(frames()) / _frequency; }
    const std::vector<std::int16_t>& samples() const { return _samples; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
        : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {}

    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _frequency;
};

}  // namespace engine
