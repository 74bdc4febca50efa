/*
 * Routes the game's flow notifications to two command types, bound by name while the facade is
 * being constructed.
 */
#include "game/ui/ApplicationFacade.h"

#include "game/ui/Commands.h"
#include "game/ui/GameCommand.h"
#include "game/ui/LoadCommand.h"
#include "game/ui/NotificationTrace.h"

namespace flankfist {

ApplicationFacade::ApplicationFacade() {
    InitializeController();
    InstallNotificationTrace(*this);
}

// Each name goes to one command type, so a new flow notification has to be added to one of these
// lists before GameCommand or LoadCommand can receive it.
void ApplicationFacade::InitializeController() {
    for (const char* name : {Commands::GAME_LOAD, Commands::GAME_START, Commands::GAME_FAIL, Commands::GAME_CONTINUE,
                             Commands::GAME_RESULT, Commands::GAME_MAIN, Commands::GAME_MAIN_FROM_BATTLE,
                             Commands::GAME_SUCCESS, Commands::GAME_PAUSE, Commands::GAME_RESUME}) {
        RegisterCommand<GameCommand>(name);
    }
    for (const char* name : {Commands::LOAD_SCENE, Commands::LOAD_SCENE_FINISH, Commands::LOAD_PLAYER_FINISH,
                             Commands::LOAD_ALL_FINISH}) {
        RegisterCommand<LoadCommand>(name);
    }
}

}  // namespace flankfist
