#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

// Opens a backend's device; on failure returns nullptr with `why` filled in.
using AudioDeviceOpener = std::function<std::shared_ptr<AudioDevice>(std::string& why)>;

// The one place the audio backend is chosen; the app calls it once at start-up, before the game
// plays anything. With `output` (a window build's sound card) its device is installed; when the
// machine has no sound output, one warning says why and `silent` is installed instead, so the game
// plays on in silence. Without `output` (headless runs, the simulator) `silent` is installed.
void InstallAudioBackend(const AudioDeviceOpener& output, const std::function<std::shared_ptr<AudioDevice>()>& silent);

}  // namespace engine
