/*
 * Tries the real output first and otherwise falls through to the silent device, which is created
 * only then, so a successful open returns before `silent` is called.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

void InstallAudioBackend(const AudioDeviceOpener& output, const std::function<std::shared_ptr<AudioDevice>()>& silent) {
    if (output) {
        std::string why;
        if (std::shared_ptr<AudioDevice> device = output(why)) {
            AudioDevice::Install(std::move(device));
            return;
        }
        log::PlatformWarning("audio: no sound output (" + why + "); the game runs silent");
    }
    AudioDevice::Install(silent());
}

}  // namespace engine
