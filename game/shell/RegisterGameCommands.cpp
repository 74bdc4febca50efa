/*
 * Binds ten game-flow names to GameCommand and four loading names to LoadCommand.
 */
#include "game/shell/RegisterGameCommands.h"

#include "engine/mvc/Facade.h"
#include "game/flow/Commands.h"
#include "game/shell/GameCommand.h"
#include "game/shell/LoadCommand.h"

namespace flankfist {

void RegisterGameCommands(engine::mvc::Facade& facade) {
    for (const char* name : {Commands::GAME_LOAD, Commands::GAME_START, Commands::GAME_FAIL, Commands::GAME_CONTINUE,
                             Commands::GAME_RESULT, Commands::GAME_MAIN, Commands::GAME_MAIN_FROM_BATTLE,
                             Commands::GAME_SUCCESS, Commands::GAME_PAUSE, Commands::GAME_RESUME}) {
        facade.RegisterCommand<GameCommand>(name);
    }
    // LoadCommand picks its step by the notification's name, so a new branch in its Execute needs
    // its name in this list as well.
    for (const char* name : {Commands::LOAD_SCENE, Commands::LOAD_SCENE_FINISH, Commands::LOAD_PLAYER_FINISH,
                             Commands::LOAD_ALL_FINISH}) {
        facade.RegisterCommand<LoadCommand>(name);
    }
}

}  // namespace flankfist
