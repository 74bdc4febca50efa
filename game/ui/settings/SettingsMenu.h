#pragma once

namespace flankfist {

// Opens and closes the settings screen. From the main screen it also offers to quit the game;
// from the pause overlay it goes back to the overlay. Closing saves the settings at once, so they
// survive a restart. Main thread only.
namespace SettingsMenu {

enum class From { Main, Pause };

void Open(From from);
void Close();
bool IsOpen();
From OpenedFrom();

}  // namespace SettingsMenu
}  // namespace flankfist
