#pragma once

#include "engine/mvc/Facade.h"

namespace flankfist {

// The game's facade: it records each notification sent in the trace ("notify"). It binds no
// commands itself: the game's start-up registers the controller (RegisterGameCommands), and
// screens register their own mediators when they first load. Main thread only; delivery is
// synchronous.
class ApplicationFacade final : public engine::mvc::Facade {
public:
    ApplicationFacade();

    // Made on first use and kept to the end of the process.
    static ApplicationFacade& Instance() { return InstanceAs<ApplicationFacade>(); }
};

}  // namespace flankfist
