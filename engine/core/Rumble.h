#pragma once

#include <functional>
#include <vector>

namespace engine::rumble {

// One stretch of a haptic pulse: `ms` milliseconds at `strength` (0 is a pause, 1 the device's
// strongest).
struct Segment {
    int ms = 0;
    float strength = 0.0f;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The platform's rumble: the window backend installs what plays pulses on the gamepad in use;
// with nothing installed (headless, a device whose vibrator is reached another way) a pulse goes
// nowhere. A pulse replaces the one still playing. Main thread only.
using Player = std::function<void(const std::vector<Segment>& pulse)>;
void Install(Player player);
void Play(const std::vector<Segment>& pulse);

}  // namespace engine::rumble
