#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class VoiceMixer;

// The sound card, through SDL's audio output: voices are mixed by a VoiceMixer on SDL's audio
// thread. Every call locks the output for the moment it touches the voices, so the main thread
// and the mixing thread never see a voice half-changed. "Is playing" follows what has really been
// mixed, so it lags the frame clock by up to one output buffer (about 20 ms).
class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the default output. A machine without one (or where SDL cannot open it) gets nullptr
    // with `why` filled in; InstallAudioBackend then chooses silence.
    static std::shared_ptr<AudioDevice> Open(std::string& why);

    ~SdlAudioDevice() override;

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void SetListenerVolume(float volume) override;

private:
    SdlAudioDevice(std::uint32_t device, std::unique_ptr<VoiceMixer> mixer);

    class Lock;

    std::uint32_t _device;
    std::unique_ptr<VoiceMixer> _mixer;
};

}  // namespace engine
