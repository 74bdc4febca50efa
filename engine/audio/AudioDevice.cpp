/*
 * Holds the one current device of the process and gives a new device the listener's volume before
 * sources can reach it.
 */
#include "engine/audio/AudioDevice.h"

#include <utility>

#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

std::shared_ptr<AudioDevice>& Installed() {
    static std::shared_ptr<AudioDevice> device;
    return device;
}

}  // namespace

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
    // Null skips this step and just empties the slot.
    if (device) {
        device->SetListenerVolume(AudioListener::HeardVolume());
    }
    Installed() = std::move(device);
}

std::shared_ptr<AudioDevice> AudioDevice::Current() { return Installed(); }

}  // namespace engine
