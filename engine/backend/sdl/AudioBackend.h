#pragma once

namespace engine {

// The one place the audio backend is chosen; the app calls it once at start-up, before the game
// plays anything. Headless runs get the silent device that keeps clip lengths; a window build
// gets the SDL output, or the silent device when the machine has no sound output.
void InstallAudioBackend(bool headless);

}  // namespace engine
