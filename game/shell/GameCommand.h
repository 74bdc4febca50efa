#pragma once

#include <string>

#include "engine/mvc/Command.h"

namespace flankfist {

// Turns the ten game-flow notifications into calls on the level controller, the hero manager,
// the view manager and the saved state. A new object per notification; keeps nothing.
// A notification outside its set does nothing.
class GameCommand : public engine::mvc::Command {
public:
    void Execute(const engine::mvc::Notification& notification) override;

    // Case number of a game-flow name (0 "GAME_MAIN" … 9 "GAME_RESUME"), or -1.
    static int CaseOf(const std::string& name);

private:
    void MainEvent();
};

}  // namespace flankfist
