/*
 * Plays clips by stepping a fractional position through each one and summing the results. Start
 * files a voice under a new id; Mix clears the buffer, lets MixVoice add each voice that has not
 * ended, and runs the limiter last, over the whole sum. Positions persist in the voices, so each
 * Mix carries on where the previous one stopped. The listener volume starts at zero, so everything
 * is silent until SetListenerVolume is called.
 */
#include "engine/backend/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;

}  // namespace

void VoiceMixer::SetOutputFrequency(int outputFrequency) {
    _outputFrequency = outputFrequency;
    _limiter.SetFrequency(outputFrequency);
}

AudioDevice::Voice VoiceMixer::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Ids count up from 1, so 0 never names a voice.
    if (!clip) {
        return 0;
    }
    std::erase_if(_voices, [](const auto& entry) { return entry.second.ended; });
    const AudioDevice::Voice voice = _nextVoice++;
    _voices[voice] = VoiceState{std::move(clip), 0.0, std::clamp(volume, 0.0f, 1.0f), loop, false};
    return voice;
}

void VoiceMixer::SetVolume(AudioDevice::Voice voice, float volume) {
    // Looked up with find, since operator[] would add a voice with a null clip for MixVoice to
    // dereference.
    if (auto it = _voices.find(voice); it != _voices.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

bool VoiceMixer::IsPlaying(AudioDevice::Voice voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() && !it->second.ended;
}

void VoiceMixer::SetListenerVolume(float volume) { _listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

void VoiceMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& [id, voice] : _voices) {
        if (!voice.ended) {
            MixVoice(voice, out, frames);
        }
    }
    _limiter.Process(out, frames);
}

void VoiceMixer::MixVoice(VoiceState& voice, float* out, std::size_t frames) const {
    const AudioClip& clip = *voice.clip;
    const auto& samples = clip.samples();
    const std::size_t clipFrames = clip.frames();
    const int channels = clip.channels();
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves 0.5 at a time.
    const double step = static_cast<double>(clip.frequency()) / _outputFrequency;
    const float gain = voice.volume * _listenerVolume * SAMPLE_SCALE;
    const int rightChannel = channels > 1 ? 1 : 0;

    // Sample `channel` of clip frame `index`, where the frame after the last is the first again
    // for a looping voice and silence otherwise.
    auto at = [&](std::size_t index, int channel) -> float {
        if (index >= clipFrames) {
            if (!voice.loop) {
                return 0.0f;
            }
            // The index is at most clipFrames here, so one subtraction wraps it.
            index -= clipFrames;
        }
        return samples[index * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    };

    for (std::size_t f = 0; f < frames; ++f) {
        if (voice.position >= static_cast<double>(clipFrames)) {
            if (!voice.loop) {
                voice.ended = true;
                return;
            }
            // Keeps the overshoot so the loop stays in time: position 101 in a 100-frame clip
            // resumes at 1, not 0.
            voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto frac = static_cast<float>(voice.position - static_cast<double>(index));
        // At position 2.25 this gives three quarters of frame 2 and one quarter of frame 3.
        const float left = at(index, 0) + (at(index + 1, 0) - at(index, 0)) * frac;
        const float right = at(index, rightChannel) + (at(index + 1, rightChannel) - at(index, rightChannel)) * frac;
        out[2 * f] += left * gain;
        out[2 * f + 1] += right * gain;
        voice.position += step;
    }
    // A clip that runs out exactly with the buffer ends now, not at the next Mix.
    if (!voice.loop && voice.position >= static_cast<double>(clipFrames)) {
        voice.ended = true;
    }
}

}  // namespace engine
