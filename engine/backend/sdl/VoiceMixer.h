#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/PeakLimiter.h"

namespace engine {

// The sum of every playing voice as stereo float frames at the output's rate, resampling each clip
// linearly from its own rate (a mono clip is heard equally on both sides), through a PeakLimiter so
// that voices summing past full scale are turned down rather than clipped. Not thread-safe: the
// SDL device calls it with the audio device locked, from the main thread and from SDL's mixing
// thread. Mix never frees anything: ended voices are dropped by the next Start.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputFrequency) : _outputFrequency(outputFrequency), _limiter(outputFrequency) {}

    // The rate the output really runs at, once it is open (before any Mix).
    void SetOutputFrequency(int outputFrequency);

    AudioDevice::Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(AudioDevice::Voice voice) { _voices.erase(voice); }
    void SetVolume(AudioDevice::Voice voice, float volume);
    bool IsPlaying(AudioDevice::Voice voice) const;
    void SetListenerVolume(float volume);

    // Overwrites `out` (2 × `frames` floats, left then right) with the next `frames` of output,
    // each sample within ±PeakLimiter::CEILING, and moves every voice on.
    void Mix(float* out, std::size_t frames);

private:
    struct VoiceState {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip frames
        float volume = 1.0f;
        bool loop = false;
        bool ended = false;
    };

    // Adds `voice` into `out`; marks it ended when its clip runs out.
    void MixVoice(VoiceState& voice, float* out, std::size_t frames) const;

    int _outputFrequency;
    PeakLimiter _limiter;
    std::map<AudioDevice::Voice, VoiceState> _voices;
    AudioDevice::Voice _nextVoice = 1;
    float _listenerVolume = 0.0f;
};

}  // namespace engine
