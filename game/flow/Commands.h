/*
 * Gives senders and handlers of the game-flow notifications one shared set of name strings, so a
 * mistyped constant fails to compile where a mistyped literal would go unnoticed. The notification
 * trace writes a notification's name as it stands, so changing a value here also changes what its
 * trace lines show.
 */
#pragma once

namespace flankfist {

// Names of the game-flow notifications, handled by GameCommand and LoadCommand. Every value
// equals its constant's name.
struct Commands {
    static constexpr const char* GAME_MAIN = "GAME_MAIN";
    static constexpr const char* GAME_LOAD = "GAME_LOAD";
    static constexpr const char* GAME_START = "GAME_START";
    static constexpr const char* GAME_SUCCESS = "GAME_SUCCESS";
    static constexpr const char* GAME_FAIL = "GAME_FAIL";
    static constexpr const char* GAME_CONTINUE = "GAME_CONTINUE";
    static constexpr const char* GAME_RESULT = "GAME_RESULT";
    static constexpr const char* GAME_PAUSE = "GAME_PAUSE";
    static constexpr const char* GAME_RESUME = "GAME_RESUME";
    static constexpr const char* GAME_MAIN_FROM_BATTLE = "GAME_MAIN_FROM_BATTLE";
    static constexpr const char* LOAD_SCENE = "LOAD_SCENE";
    static constexpr const char* LOAD_PLAYER_FINISH = "LOAD_PLAYER_FINISH";
    static constexpr const char* LOAD_SCENE_FINISH = "LOAD_SCENE_FINISH";
    static constexpr const char* LOAD_ALL_FINISH = "LOAD_ALL_FINISH";
};

}  // namespace flankfist
