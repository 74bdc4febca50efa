#pragma once

#include "engine/core/Input.h"

// What a backend gives the frame loop. The window backend measures real time and reads the
// keyboard and window events; the headless backend steps a fixed delta and plays a script.
namespace engine {

// Application events a backend reports between frames.
struct AppSignals {
    bool quit = false;
    bool pauseChanged = false;
    bool paused = false;
    bool focusChanged = false;
    bool focused = true;
};

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Real seconds the frame about to start stands for. The window clock also waits here to hold
    // the target frame rate.
    virtual float NextFrameDelta(int targetFrameRate) = 0;
};

class IEventSource {
public:
    virtual ~IEventSource() = default;
    // Reports what happened since the last call. Called once per frame after time has advanced,
    // so the source may read the frame's Time.
    virtual void Poll(InputState& input, AppSignals& signals) = 0;
};

}  // namespace engine
