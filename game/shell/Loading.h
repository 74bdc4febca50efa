#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/shell/ISceneLoad.h"
#include "game/shell/LoadingCounter.h"

namespace engine {
class Text;
}

namespace flankfist {

// What the loading screen drives; GameScenes wires the real ones, tests their own.
struct LoadingSteps {
    // Reads every table (the asset sources are open); `done` gets "" or the problem, naming it.
    std::function<void(std::function<void(const std::string& problem)> done)> loadData;
    // While loadData runs: what it is still waiting for ("12 of 15 tables").
    std::function<std::string()> dataWaitingFor;
    // Starts the game scene's background load.
    std::function<std::unique_ptr<ISceneLoad>()> startSceneLoad;
    // Hears every problem shown on the screen.
    std::function<void(const std::string& problem)> onProblem;
};

// The loading scene's one component: reads the tables, waits a second, then counts the
// percentage up to 100 one per frame behind the game scene's load and lets that scene take over.
// A problem (a missing table or asset, or one still not there after STALL_SECONDS) is shown in
// `tipTxt` naming it, and the count stops rather than the screen waiting without a word.
// Main thread only; the waits use real time.
class Loading : public engine::Component {
public:
    static constexpr float START_DELAY = 1.0f;
    static constexpr float STALL_SECONDS = 20.0f;
    // Characters per line of a problem shown in tipTxt.
    static constexpr std::size_t SCREEN_LINE_CHARS = 44;

    engine::Text* parTxt = nullptr;
    engine::Text* tipTxt = nullptr;

    // Start runs Init with them; given after Start, Init runs at once.
    void Configure(LoadingSteps steps);

    void Init();
    void LoadConfigFinish();
    void SetLoadingPercentage(int percentage);

    // Stops the loading and shows `problem` (naming what is missing) in tipTxt.
    void ShowProblem(const std::string& problem);

    int displayedPercentage() const { return _counter.displayed(); }
    const std::string& problem() const { return _problem; }

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { Idle, Data, Delay, Counting, Activated, Failed };

    void WatchForStall(const std::string& waitingFor);

    LoadingSteps _steps;
    Phase _phase = Phase::Idle;
    LoadingCounter _counter;
    std::unique_ptr<ISceneLoad> _sceneLoad;
    float _delay = 0.0f;
    float _sinceProgress = 0.0f;
    float _lastProgress = -1.0f;
    bool _stallShown = false;
    bool _started = false;
    std::string _problem;
};

}  // namespace flankfist
