#pragma once

namespace flankfist {

// What the pause overlay does. A battle is paused through the game's own pause ("GAME_PAUSE":
// the registry and with it the level, the hero and the foes freeze) with the music ducked, and
// resumed through "GAME_RESUME" after the overlay's 3-2-1 count. Main thread only.
namespace PauseMenu {

// Pauses the battle and opens the overlay on its menu.
void Open();
bool IsOpen();
// The overlay's count towards resuming; the player's pause press during it calls it off.
void BeginResume();
void CancelResume();
bool IsCounting();
// The count has ended: resume, music back up, overlay gone.
void FinishResume();
// The chapter again from its first stage: the battle is abandoned as by QuitToMain, then started
// afresh as the main screen's start button would.
void RestartChapter();
// Back to the main screen as the result screen's main-menu path goes, but with no result: an
// abandoned battle pays nothing.
void QuitToMain();
// The settings screen over the overlay; closing it comes back to the overlay.
void OpenSettings();

}  // namespace PauseMenu
}  // namespace flankfist
