#pragma once

namespace flankfist {

enum class PauseRequest {
    Pressed,    // the pause action (Escape, P, the pad's Start, the battle screen's pause button)
    PadLost,    // the gamepad in use was unplugged
    FocusLost,  // the window lost the focus
};

// The one answer to a player's wish to pause. During a battle that is being fought (not over, no
// continue or result screen up) it opens the pause overlay (PauseMenu); pressed again it starts
// the overlay's 3-2-1 count towards resuming, and pressed during the count it calls the count off.
// With the settings screen up a press closes it. On the main screen a press opens the settings
// (with their quit button). An unplugged pad or a lost focus only ever pauses. Main thread only.
void RequestPause(PauseRequest request);

}  // namespace flankfist
