#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The audio device of headless runs and tests: it makes no sound but keeps time like a real
// output, so a voice is playing for exactly its clip's length of frame time (for ever when it
// loops) and the game behaves as with a sound card. The play position is the frame clock's time
// since the voice started: a voice started at any point of a frame counts from that frame's
// start, so it is playing during the frames that begin less than a clip length after it. Between
// frames the clock reads the frame just run (before the first frame, the first frame's time).
// Main thread only.
class HeadlessAudioDevice final : public AudioDevice {
public:
    using Clock = std::function<double()>;

    // Keeps time by the current world's unscaled frame time (Time::unscaledTime); tests may pass
    // their own clock. A clock must never go backwards.
    HeadlessAudioDevice();
    explicit HeadlessAudioDevice(Clock clock);

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void SetListenerVolume(float volume) override { _listenerVolume = volume; }

    // How loud a real output would play clip `clipName` now: the loudest of its playing voices,
    // voice volume times listener volume; 0 when none plays. For tests that ask what is heard.
    float HeardVolume(std::string_view clipName) const;
    // Voices started and not yet found ended.
    std::size_t voiceCount() const { return _voices.size(); }

private:
    struct VoiceState {
        std::shared_ptr<const AudioClip> clip;
        double startedAt = 0.0;
        float volume = 1.0f;
        bool loop = false;
    };

    bool Playing(const VoiceState& state) const;
    // Drops ended voices so that the table stays as small as what is playing.
    void ForgetEnded();

    Clock _clock;
    std::map<Voice, VoiceState> _voices;
    Voice _nextVoice = 1;
    float _listenerVolume = 0.0f;
};

}  // namespace engine
