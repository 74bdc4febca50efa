/*
 * Turns play requests into voices on the installed device and remembers their handles, so that
 * volume changes, stops and queries can reach them. Play and PlayOneShot take the same path: check
 * the clip and the source's state, fetch the device, adopt it, then start the voice. The device is
 * held weakly, so once it is gone the remembered handles are passed to nobody.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    auto device = _device.lock();
    if (!device) {
        return;
    }
    if (_voice != 0) {
        device->SetVolume(_voice, _volume);
    }
    for (const OneShot& shot : _oneShots) {
        device->SetVolume(shot.voice, _volume * shot.volumeScale);
    }
}

void AudioSource::Play() {
    if (!CanPlay(_clip.get(), "Play")) {
        return;
    }
    auto device = DeviceToPlayOn();
    if (!device) {
        return;
    }
    // Must come before the check of _voice: on a change of device it calls Stop, which zeroes
    // _voice, so an old device's handle is not passed to the new one.
    AdoptDevice(device);
    if (_voice != 0) {
        device->Stop(_voice);
    }
    _voice = device->Start(_clip, _volume, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip.get(), "PlayOneShot")) {
        return;
    }
    auto device = DeviceToPlayOn();
    if (!device) {
        return;
    }
    AdoptDevice(device);
    // Keeps the list from growing with each one-shot, since otherwise only Stop removes entries.
    PruneEndedOneShots(*device);
    // Only the lower end is bounded: a scale of 2 at volume 0.3 asks for 0.6. The scale is stored
    // with the voice so that SetVolume can work out the product again.
    const float scale = std::max(volumeScale, 0.0f);
    _oneShots.push_back({device->Start(std::move(clip), _volume * scale, false), scale});
}

void AudioSource::Stop() {
    if (auto device = _device.lock()) {
        if (_voice != 0) {
            device->Stop(_voice);
        }
        for (const OneShot& shot : _oneShots) {
            device->Stop(shot.voice);
        }
    }
    // Reset even when the device is gone, so that no stale handle is left for another device.
    _voice = 0;
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    auto device = _device.lock();
    if (!device) {
        return false;
    }
    if (_voice != 0 && device->IsPlaying(_voice)) {
        return true;
    }
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&](const OneShot& shot) { return device->IsPlaying(shot.voice); });
}

void AudioSource::OnDisable() { Stop(); }

std::shared_ptr<AudioDevice> AudioSource::DeviceToPlayOn() {
    auto device = AudioDevice::Current();
    if (!device) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            log::Error("AudioSource: no audio device is installed; sounds are skipped");
        }
    }
    return device;
}

bool AudioSource::CanPlay(const AudioClip* clip, const char* what) {
    if (clip == nullptr) {
        log::Warning(std::string("AudioSource ") + gameObject().Path() + ": " + what + " without a clip");
        return false;
    }
    if (!isActiveAndEnabled()) {
        log::Warning(std::string("AudioSource ") + gameObject().Path() + ": " + what + " on an inactive source");
        return false;
    }
    return true;
}

void AudioSource::AdoptDevice(const std::shared_ptr<AudioDevice>& device) {
    if (_device.lock() == device) {
        return;
    }
    // Runs while _device still points at the device that owns the voices; after the assignment the
    // stops would go to the wrong one.
    Stop();
    _device = device;
}

void AudioSource::PruneEndedOneShots(AudioDevice& device) {
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !device.IsPlaying(shot.voice); });
}

}  // namespace engine
