#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
}

namespace flankfist {

// Watches an animator and reports, once, when its current state on the watched layer has played
// through (normalised time 1): the finish callback runs and is cleared, and with `IsDestory` the
// object is destroyed. Playing a state arms it again. Main thread only.
class AnimatorWidget : public engine::Component {
public:
    engine::FrameAnimator* Animer = nullptr;  // the animator on the same object when not authored
    bool IsDestory = false;

    // Re-enables the animator; plays `name` only while the object is active in the hierarchy.
    void Play(const std::string& name);
    void Play(const std::string& name, std::function<void()> callback);
    void SetCallback(std::function<void()> callback) { finishCallback = std::move(callback); }
    void Pause();
    void Recover();
    // A layer beyond the animator's falls back to 0 with a logged error.
    void AddStateInfo(int layerIndex);

    int layerIndex() const { return _LayerIndex; }
    bool isPaused() const { return _IsPause; }

    std::function<void()> finishCallback;

protected:
    void Awake() override;
    void Update() override;

private:
    int _LayerIndex = 0;
    bool _IsPause = false;
};

}  // namespace flankfist
