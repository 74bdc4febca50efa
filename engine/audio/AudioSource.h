#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips from its object. A source plays only when asked (nothing starts by itself), on the
// device installed at that moment. Play restarts the source's own clip; PlayOneShot layers extra
// clips on top without touching it. isPlaying covers both. Disabling the source, or destroying
// its object, stops everything it plays. Main thread only.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Takes effect at the next Play; what plays now keeps playing.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float volume() const { return _volume; }
    // Clamped to 0…1; applies at once to what is playing, one-shots included.
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }

    // Stops the source's clip and starts it again from the beginning (one-shots carry on). Logs a
    // warning and does nothing without a clip or while the source is inactive.
    void Play();
    // Plays `clip` once at volume × `volumeScale`, overlapping whatever the source plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    bool isPlaying() const;

protected:
    void OnDisable() override;

private:
    struct OneShot {
        AudioDevice::Voice voice = 0;
        float volumeScale = 1.0f;
    };

    // The device to start on, or null (logged once per process) when none is installed.
    std::shared_ptr<AudioDevice> DeviceToPlayOn();
    bool CanPlay(const AudioClip* clip, const char* what);
    // Forgets voices of a device other than `device`: they are not ours to steer any more.
    void AdoptDevice(const std::shared_ptr<AudioDevice>& device);
    void PruneEndedOneShots(AudioDevice& device);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    // Every voice below belongs to this device.
    std::weak_ptr<AudioDevice> _device;
    AudioDevice::Voice _voice = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
