/*
 * Builds immutable clips from interleaved 16-bit samples; Silence makes zeroed samples and leaves
 * the remaining checks to FromSamples.
 */
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

bool ValidShape(int channels, int frequency) {
    return channels >= 1 && channels <= AudioClip::MAX_CHANNELS && frequency >= 1 &&
           frequency <= AudioClip::MAX_FREQUENCY;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, int frames, int channels, int frequency) {
    // Checked before the size is computed, since a negative count cast to size_t would become
    // enormous.
    if (frames < 1 || channels < 1) {
        return nullptr;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0);
    return FromSamples(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                         int channels, int frequency) {
    // ValidShape runs before the remainder, so `channels` is never zero there. Samples must form
    // whole frames: with 2 channels, 6 pass and 5 do not.
    if (samples.empty() || !ValidShape(channels, frequency) ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

}  // namespace engine
