#pragma once

namespace flankfist {

enum class PauseRequest {
    Pressed,  // the pause action (Escape, P, the pad's Start)
    PadLost,  // the gamepad in use was unplugged
};

// The one answer to a player's wish to pause; the pause overlay takes it over. Today, during a
// battle that is being fought (not over, no continue or result screen up): a press pauses it
// ("GAME_PAUSE") or, when paused, resumes it ("GAME_RESUME"); an unplugged pad only pauses.
// Elsewhere it does nothing. Main thread only.
void RequestPause(PauseRequest request);

}  // namespace flankfist
