#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/ISceneLoad.h"

namespace engine {
class AssetSystem;
class World;
}  // namespace engine

namespace flankfist {

// Makes a scene ready by fetching, ahead of time, the assets it opens with (they stay cached in
// the asset system, so the scene finds them at once); progress is 0.9 × the share that has
// arrived. A key that comes back missing is the load's problem, and it never becomes ready.
// The asset system and the world must outlive the load's requests (the engine's do).
class GameSceneLoad : public ISceneLoad {
public:
    GameSceneLoad(engine::AssetSystem& assets, engine::World& world, std::string sceneName,
                  std::vector<std::string> preloadKeys);

    float progress() const override;
    const std::string& problem() const override;
    std::string waitingFor() const override;
    void AllowSceneActivation() override;

private:
    struct State {
        std::vector<std::string> waiting;
        std::size_t total = 0;
        std::string problem;
        bool activationAllowed = false;
        bool activated = false;
    };
    void ActivateWhenReady();

    engine::World& _world;
    std::string _sceneName;
    // Shared with the asset completions, which may outlive this object.
    std::shared_ptr<State> _state;
};

}  // namespace flankfist
