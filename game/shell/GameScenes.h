#pragma once

#include <functional>
#include <string>

namespace engine {
class AssetSystem;
class World;
}  // namespace engine

namespace flankfist {

inline constexpr const char* LOADING_SCENE = "Loading";
inline constexpr const char* GAME_SCENE = "Game";

// Registers the game's two scenes: "Loading" loads the asset sources and the tables, then moves
// on to "Game", whose root carries the GameManager. `onLoadProblem` hears a loading failure
// (the loading scene then stays where it is, as the player's screen would).
void RegisterGameScenes(engine::World& world, engine::AssetSystem& assets,
                        std::function<void(const std::string& problem)> onLoadProblem);

}  // namespace flankfist
