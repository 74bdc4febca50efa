#pragma once

#include "engine/core/Component.h"
#include "game/sim/UpgradePlan.h"

namespace flankfist {

// Gives the hero its upgrades on the main screen before a simulated chapter starts: on the first
// frame the hero stands there it applies `plan` for `chapter` and is done. Add it to its root
// before the component that starts the chapter, so the purchase comes first within that frame.
class UpgradeShopper : public engine::Component {
public:
    UpgradePlan plan;
    int chapter = 1;

    bool done() const { return _done; }
    const BoughtLevels& bought() const { return _bought; }

protected:
    void Update() override;

private:
    bool _done = false;
    BoughtLevels _bought;
};

}  // namespace flankfist
