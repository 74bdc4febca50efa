#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// What sounds are played on: a backend's output. Sources (AudioSource) start voices on the device
// installed when they play; a voice is one clip playing from its beginning, once or looping,
// until it ends or is stopped.
//
// The backend is chosen once at start-up by installing its device (the headless device for
// tests and headless runs, the SDL output in a window build). With no device installed, sources
// play nothing and report nothing playing (logged once). Main thread only: a backend that mixes on
// its own thread guards its voices itself.
class AudioDevice {
public:
    // Names one voice of one device; 0 names none.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    // Starts `clip` from its first sample at `volume` (0…1); never returns 0 for a clip.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    // Ends the voice at once; an ended or unknown voice is left alone.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // True from Start until the clip has played through (for ever when looping) or Stop.
    virtual bool IsPlaying(Voice voice) const = 0;
    // The gain of whatever hears the voices (the enabled AudioListener's volume; 0 with none).
    virtual void SetListenerVolume(float volume) = 0;

    // Makes `device` the one sources play on (nullptr removes it). It takes the listener volume
    // that is current. A source that played on a previous device moves to the new one when it
    // next plays.
    static void Install(std::shared_ptr<AudioDevice> device);
    static std::shared_ptr<AudioDevice> Current();

protected:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
};

}  // namespace engine
