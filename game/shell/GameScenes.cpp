#include "game/shell/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/shell/GameDataLoading.h"
#include "game/shell/GameManager.h"

namespace flankfist {

void RegisterGameScenes(engine::World& world, engine::AssetSystem& assets,
                        std::function<void(const std::string& problem)> onLoadProblem) {
    world.RegisterScene(LOADING_SCENE, [&world, &assets, onLoadProblem] {
        engine::GameObject::Create("Loading");
        LoadGameData(assets, [&world, onLoadProblem](const std::string& problem) {
            if (!problem.empty()) {
                engine::log::Error("loading stopped: " + problem);
                if (onLoadProblem) {
                    onLoadProblem(problem);
                }
                return;
            }
            engine::log::Info("the fifteen tables are loaded");
            world.LoadScene(GAME_SCENE);
        });
    });
    world.RegisterScene(GAME_SCENE, [] {
        // The view manager binds these two when the GameManager is created, so they come first.
        engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        engine::GameObject::Create("MainCanvas");
        engine::GameObject& root = engine::GameObject::Create("GameManager");
        root.AddComponent<GameManager>();
    });
}

}  // namespace flankfist
