/*
 * Requests the scene's assets up front, reports their arrival as progress and switches the world
 * to the scene on request. The completions and this object meet only in the shared State:
 * completions shorten its waiting list or record a problem, and the polling methods read it.
 */
#include "game/shell/GameSceneLoad.h"

#include <algorithm>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shell/LoadingCounter.h"

namespace flankfist {

GameSceneLoad::GameSceneLoad(engine::AssetSystem& assets, engine::World& world, std::string sceneName,
                             std::vector<std::string> preloadKeys)
    : _world(world), _sceneName(std::move(sceneName)), _state(std::make_shared<State>()) {
    // Filled before the first request, so a completion that runs inside Load already finds its key
    // listed.
    _state->waiting = preloadKeys;
    _state->total = preloadKeys.size();
    std::weak_ptr<State> weak = _state;
    for (const std::string& key : preloadKeys) {
        assets.Load(key, [weak, key](const engine::Asset* asset) {
            const std::shared_ptr<State> state = weak.lock();
            if (state == nullptr) {
                return;
            }
            // Erases every copy of the key, so a key listed twice counts as arrived twice after
            // its first answer.
            std::erase(state->waiting, key);
            if (asset == nullptr && state->problem.empty()) {
                state->problem = "missing asset " + key;
                engine::log::Error("loading the scene: " + state->problem);
            }
        });
    }
}

float GameSceneLoad::progress() const {
    if (_state->total == 0) {
        return LoadingCounter::LOAD_DONE_PROGRESS;
    }
    const auto arrived = static_cast<float>(_state->total - _state->waiting.size());
    // A missing asset also leaves the waiting list, so the cap keeps a failed load below 0.9: two
    // answers, one missing, give 0.9 * 1 / 2 = 0.45.
    const float ready = _state->problem.empty() ? arrived : std::min(arrived, static_cast<float>(_state->total) - 1.0f);
    return LoadingCounter::LOAD_DONE_PROGRESS * ready / static_cast<float>(_state->total);
}

const std::string& GameSceneLoad::problem() const { return _state->problem; }

std::string GameSceneLoad::waitingFor() const {
    std::string text;
    for (const std::string& key : _state->waiting) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

void GameSceneLoad::AllowSceneActivation() {
    _state->activationAllowed = true;
    ActivateWhenReady();
}

void GameSceneLoad::ActivateWhenReady() {
    if (_state->activated || !_state->problem.empty() || !_state->waiting.empty()) {
        return;
    }
    _state->activated = true;
    _world.LoadScene(_sceneName);
}

}  // namespace flankfist
