/*
 * Opens SDL's default output as stereo floats and lets SDL's callback pull the sound from a
 * VoiceMixer. Open makes the mixer first, since the callback needs it, then the device, then the
 * object that owns both, and starts playback last. From then on the voice calls reach the mixer
 * under the device lock, which SDL also holds while the callback runs.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/backend/sdl/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int WANTED_FREQUENCY = 44100;
// About 23 ms at 44.1 kHz: short enough for a hit to land with its blow.
constexpr Uint16 BUFFER_FRAMES = 1024;

// Runs on SDL's audio thread with the device locked.
void MixInto(void* userdata, Uint8* stream, int length) {
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, eight bytes: 8192 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    static_cast<VoiceMixer*>(userdata)->Mix(out, frames);
}

}  // namespace

// Holds the device for a scope. In the methods below, a returned value is worked out before the
// lock is let go.
class SdlAudioDevice::Lock {
public:
    explicit Lock(std::uint32_t device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~Lock() { SDL_UnlockAudioDevice(_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t _device;
};

std::shared_ptr<AudioDevice> SdlAudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    auto mixer = std::make_unique<VoiceMixer>(WANTED_FREQUENCY);
    SDL_AudioSpec want{};
    want.freq = WANTED_FREQUENCY;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BUFFER_FRAMES;
    want.callback = MixInto;
    // The raw pointer stays good when the unique_ptr is moved into the device object, as the mixer
    // itself does not move.
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // Just the frequency may differ from the one wanted; SDL converts the rest, so MixInto can
    // count on stereo floats.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // A newly opened device is paused, so the mixer can still be changed without the lock.
    mixer->SetOutputFrequency(have.freq);
    std::shared_ptr<AudioDevice> opened(new SdlAudioDevice(device, std::move(mixer)));
    SDL_PauseAudioDevice(device, 0);
    log::PlatformInfo(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " output at " + std::to_string(have.freq) +
              " Hz");
    return opened;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t device, std::unique_ptr<VoiceMixer> mixer)
    : _device(device), _mixer(std::move(mixer)) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for the mixing thread, so the mixer is not in use once it returns.
    SDL_CloseAudioDevice(_device);
    // Gives back the SDL_InitSubSystem of Open, which SDL counts.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlAudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    Lock lock(_device);
    return _mixer->Start(std::move(clip), volume, loop);
}

void SdlAudioDevice::Stop(Voice voice) {
    Lock lock(_device);
    _mixer->Stop(voice);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    Lock lock(_device);
    _mixer->SetVolume(voice, volume);
}

bool SdlAudioDevice::IsPlaying(Voice voice) const {
    Lock lock(_device);
    return _mixer->IsPlaying(voice);
}

void SdlAudioDevice::SetListenerVolume(float volume) {
    Lock lock(_device);
    _mixer->SetListenerVolume(volume);
}

}  // namespace engine
