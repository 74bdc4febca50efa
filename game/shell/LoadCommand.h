#pragma once

#include "engine/mvc/Command.h"

namespace flankfist {

// The loading chain before a battle: "LOAD_SCENE" → (the background screen's "LOAD_SCENE_FINISH")
// → hero to battle position → "LOAD_PLAYER_FINISH" → "LOAD_ALL_FINISH" → the hero manager's
// start of game, which ends in "GAME_START". Keeps nothing; other names do nothing.
class LoadCommand : public engine::mvc::Command {
public:
    void Execute(const engine::mvc::Notification& notification) override;
};

}  // namespace flankfist
