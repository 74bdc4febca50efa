/*
 * Keeps the list of enabled listeners and sends the volume of the last one to the installed device
 * after each change to a volume or to the list. A device installed later fetches the same value
 * through HeardVolume.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// Enabled listeners in the order they were enabled; the last one is in use.
std::vector<const AudioListener*>& EnabledListeners() {
    static std::vector<const AudioListener*> listeners;
    return listeners;
}

void ApplyToDevice() {
    if (auto device = AudioDevice::Current()) {
        device->SetListenerVolume(AudioListener::HeardVolume());
    }
}

}  // namespace

void AudioListener::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyToDevice();
}

float AudioListener::HeardVolume() {
    const auto& listeners = EnabledListeners();
    return listeners.empty() ? 0.0f : listeners.back()->volume();
}

void AudioListener::OnEnable() {
    EnabledListeners().push_back(this);
    ApplyToDevice();
}

void AudioListener::OnDisable() {
    auto& listeners = EnabledListeners();
    // Removed by value, since listeners may be disabled in any order; whichever is then last takes
    // over.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
    ApplyToDevice();
}

}  // namespace engine
