/*
 * Builds one of two audio devices from the headless flag and installs it as the engine's shared
 * AudioDevice.
 */
#include "engine/backend/sdl/AudioBackend.h"

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

namespace engine {

void InstallAudioBackend(bool headless) {
    AudioDevice::Install(headless ? std::make_shared<HeadlessAudioDevice>() : SdlAudioDevice::Open());
}

}  // namespace engine
