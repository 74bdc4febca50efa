/*
 * Runs the loading screen as a small state machine that Update advances once per frame: tables, a
 * short delay, the count, then activation. Init enters the data phase and the tables' completion
 * leaves it; the delay ends by starting the scene load, whose progress feeds the counter until 100
 * has been shown. ShowProblem ends the run from whichever phase it is in, while a stall is only
 * reported. Configure and Start may come in either order, and the later one sets Init going.
 */
#include "game/shell/Loading.h"

#include "engine/core/ComponentRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace flankfist {
namespace {

// Texts do not wrap by themselves; long problems (keys, paths) are broken at spaces so that they
// stay on a portrait screen. A word longer than a line keeps a line of its own.
std::string WrapForScreen(const std::string& text) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        // The 1 is the joining space: 40 characters plus a word of 3 make 44 and still fit, while
        // a word of 4 would make 45 and starts a new line.
        if (lineLength > 0 && lineLength + 1 + word.size() > Loading::SCREEN_LINE_CHARS) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
        start = end + 1;
    }
    return wrapped;
}

}  // namespace

void Loading::Configure(LoadingSteps steps) {
    _steps = std::move(steps);
    // Before Start the steps are only stored. A later second call replaces them but cannot restart
    // the loading, as Init goes ahead only from Idle.
    if (_started) {
        Init();
    }
}

void Loading::Start() {
    _started = true;
    // Without steps this stays quiet and leaves Init to Configure, since the screen may start
    // before it is configured.
    if (_steps.loadData) {
        Init();
    }
}

void Loading::Init() {
    if (_phase != Phase::Idle) {
        return;
    }
    if (!_steps.loadData || !_steps.startSceneLoad) {
        ShowProblem("the loading screen was not given its steps");
        return;
    }
    // Set before the call: the completion drops its answer in any other phase, so one that came at
    // once would be lost.
    _phase = Phase::Data;
    const engine::ComponentRef<Loading> self = this;
    _steps.loadData([self](const std::string& problem) {
        Loading* loading = self.get();
        // The component may be gone by now, or already stopped by a problem; a late or repeated
        // answer must not restart the delay.
        if (loading == nullptr || loading->_phase != Phase::Data) {
            return;
        }
        if (!problem.empty()) {
            loading->ShowProblem(problem);
            return;
        }
        loading->LoadConfigFinish();
    });
}

void Loading::LoadConfigFinish() {
    _phase = Phase::Delay;
    _delay = 0.0f;
    // The stall watch starts afresh, so the scene load can report a stall of its own even if the
    // tables already did.
    _sinceProgress = 0.0f;
    _stallShown = false;
}

void Loading::SetLoadingPercentage(int percentage) {
    if (parTxt != nullptr) {
        parTxt->SetText(std::to_string(percentage));
    }
}

void Loading::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    switch (_phase) {
        case Phase::Data:
            _sinceProgress += dt;
            WatchForStall(_steps.dataWaitingFor ? _steps.dataWaitingFor() : std::string("the tables"));
            break;
        case Phase::Delay:
            _delay += dt;
            if (_delay >= START_DELAY) {
                _sceneLoad = _steps.startSceneLoad();
                _phase = _sceneLoad != nullptr ? Phase::Counting : Phase::Failed;
                _sinceProgress = 0.0f;
                if (_sceneLoad == nullptr) {
                    ShowProblem("the game scene could not be loaded");
                }
            }
            break;
        case Phase::Counting: {
            if (!_sceneLoad->problem().empty()) {
                ShowProblem(_sceneLoad->problem());
                break;
            }
            // 100 has been on screen for a frame: let the game scene take over.
            if (_counter.complete()) {
                // Leaving the counting phase means activation is requested only once.
                _phase = Phase::Activated;
                _sceneLoad->AllowSceneActivation();
                break;
            }
            const float progress = _sceneLoad->progress();
            // The last progress starts at -1, so even a first reading of 0 counts as movement.
            _sinceProgress = progress != _lastProgress ? 0.0f : _sinceProgress + dt;
            _lastProgress = progress;
            if (_counter.Step(progress)) {
                SetLoadingPercentage(_counter.displayed());
            }
            // From 0.9 on only the count itself is left, which is no stall however many frames it
            // takes.
            if (progress < LoadingCounter::LOAD_DONE_PROGRESS) {
                WatchForStall(_sceneLoad->waitingFor());
            }
            break;
        }
        case Phase::Idle:
        case Phase::Activated:
        case Phase::Failed:
            break;
    }
}

// Shown once; loading carries on, so a late arrival still gets the player in.
void Loading::WatchForStall(const std::string& waitingFor) {
    if (_stallShown || _sinceProgress < STALL_SECONDS) {
        return;
    }
    _stallShown = true;
    const std::string problem = "still waiting for " + (waitingFor.empty() ? std::string("the game scene") : waitingFor);
    engine::log::Error("loading: " + problem);
    if (tipTxt != nullptr) {
        tipTxt->SetText(WrapForScreen(problem));
    }
    _problem = problem;
    if (_steps.onProblem) {
        _steps.onProblem(problem);
    }
}

void Loading::ShowProblem(const std::string& problem) {
    // Update does nothing in this phase and Init refuses to run from it, so the failure is final.
    _phase = Phase::Failed;
    _problem = problem;
    engine::log::Error("loading stopped: " + problem);
    if (tipTxt != nullptr) {
        // The colour tags are added after wrapping, so they do not use up the line's characters.
        tipTxt->SetText("<color=#FF6060>Loading failed</color>\n" + WrapForScreen(problem));
    }
    if (_steps.onProblem) {
        _steps.onProblem(problem);
    }
}

}  // namespace flankfist
