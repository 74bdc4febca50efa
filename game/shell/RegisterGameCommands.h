#pragma once

namespace engine::mvc {
class Facade;
}

namespace flankfist {

// Binds every game-flow notification to its command: GameCommand under "GAME_LOAD",
// "GAME_START", "GAME_FAIL", "GAME_CONTINUE", "GAME_RESULT", "GAME_MAIN", "GAME_MAIN_FROM_BATTLE",
// "GAME_SUCCESS", "GAME_PAUSE", "GAME_RESUME", then LoadCommand under "LOAD_SCENE",
// "LOAD_SCENE_FINISH", "LOAD_PLAYER_FINISH", "LOAD_ALL_FINISH". Called once by the composition
// root (GameManager) before the first of them is sent.
void RegisterGameCommands(engine::mvc::Facade& facade);

}  // namespace flankfist
