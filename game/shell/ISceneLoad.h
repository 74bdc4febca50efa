#pragma once

#include <string>

namespace flankfist {

// A scene being made ready in the background, its activation held back until allowed. The
// loading screen polls it once per frame. Main thread only.
class ISceneLoad {
public:
    virtual ~ISceneLoad() = default;
    // 0..1; 0.9 or more once everything is ready and only the activation is left.
    virtual float progress() const = 0;
    // What went wrong (naming the asset), empty while all is well. A failed load never finishes.
    virtual const std::string& problem() const = 0;
    // What it is still waiting for, for a loading screen that has waited too long; empty when
    // nothing is outstanding.
    virtual std::string waitingFor() const = 0;
    // Lets the scene take over once ready; the switch happens at the end of the frame.
    virtual void AllowSceneActivation() = 0;
};

}  // namespace flankfist
