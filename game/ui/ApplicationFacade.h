#pragma once

#include "engine/mvc/Facade.h"

namespace flankfist {

// The game's facade: at creation it binds every game-flow notification to GameCommand or
// LoadCommand and records each notification sent in the trace ("notify"). Screens register
// their own mediators when they first load. Main thread only; delivery is synchronous.
class ApplicationFacade : public engine::mvc::Facade {
public:
    ApplicationFacade();

    // Made on first use and kept to the end of the process.
    static ApplicationFacade& Instance() { return InstanceAs<ApplicationFacade>(); }

private:
    void InitializeController();
};

}  // namespace flankfist
