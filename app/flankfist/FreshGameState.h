#pragma once

namespace flankfist::app {

// Puts the game's process-wide state back as a fresh process has it, so that the next game played
// in this process runs exactly as it would in a new one: every manager is made afresh on its next
// use, the facade and the machine registry are gone, the tables are empty and the progress, the
// settings and the vibration throttle are at their start values. What PrepareForkedRuns kept
// parsed stays. Call it once the game session is gone (nothing of the game is running).
void ResetGameState();

}  // namespace flankfist::app
