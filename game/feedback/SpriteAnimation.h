#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace flankfist {

// A flip-book over `frames` (picture keys) shown on the SpriteRenderer of the same object, at
// `framerate` frames per second (negative plays backwards, 0 freezes), in real time unless
// `ignoreTimeScale` is off. It plays while enabled and starts by itself; it advances only when
// OnUpdate is called (SpriteUpdateAnimation calls it every frame). A non-looping animation that runs
// off its end disables itself and reports its completion callback. Main thread only.
class SpriteAnimation : public engine::Component {
public:
    int frameIndex = 0;
    int framerate = 20;
    bool ignoreTimeScale = true;
    bool loop = true;
    std::vector<std::string> frames;

    int framesPerSecond() const { return framerate; }
    void SetFramesPerSecond(int fps) { framerate = fps; }
    bool isPlaying() const { return enabled(); }

    void Play();
    void Pause();
    void ResetToBeginning();
    // Seconds one pass takes (frames ÷ framerate); 0 when frozen.
    float GetAnimLength() const;
    void OnUpdate();
    void OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

protected:
    void Start() override { Play(); }

private:
    int Step() const { return framerate >= 1 ? 1 : -1; }
    double Now() const;
    void UpdateSprite();

    engine::SpriteRenderer* mSprite = nullptr;
    double mUpdate = 0.0;
    std::function<void()> _onComplete;
};

}  // namespace flankfist
