#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

namespace flankfist::app {

// The sound card's output, with the headless device's answer to "is it playing" (each clip's
// length of frame time), so the game decides by game time in a window exactly as in the headless
// replay of the run, not by how far the card's thread has mixed. Main thread only.
class ReplayableSound final : public engine::AudioDevice {
public:
    explicit ReplayableSound(std::shared_ptr<engine::AudioDevice> card);

    Voice Start(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override { return _clock.IsPlaying(voice); }
    void SetListenerVolume(float volume) override;

private:
    std::shared_ptr<engine::AudioDevice> _card;
    engine::HeadlessAudioDevice _clock;
    std::map<Voice, Voice> _cardVoices;  // by the clock's voice
};

}  // namespace flankfist::app
