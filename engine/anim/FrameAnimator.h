#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// One named state of a FrameAnimator: picture keys shown one after another at `frameRate`.
struct FrameClip {
    std::string name;
    std::vector<std::string> frames;
    float frameRate = 12.0f;
    bool loop = false;
    // Seconds one pass takes; 0 for a clip without frames.
    float length() const;
};

// Where a layer of a FrameAnimator stands. `normalizedTime` is the seconds played divided by the
// state's length: it passes 1.0 when a pass ends and keeps growing (a looping state at 2.5 is
// half-way through its third pass). A state of length 0 reads 1.0 at once.
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    float normalizedTime = 0.0f;
};

// A small state-machine animator for sprite effects: named states of picture frames on one layer.
// While enabled it advances with the scaled frame time; a disabled animator holds its frame. The
// SpriteRenderer on the same object shows `currentFrame()` when there is one. Failures (an unknown
// state, a layer that does not exist) are logged with the object's path and change nothing.
// Main thread only.
class FrameAnimator : public Component {
public:
    using Clips = std::shared_ptr<const std::vector<FrameClip>>;

    // The states, shared read-only by every instance of a prefab. Playing stops.
    void SetClips(Clips clips);
    // The state it plays from creation, until another is played.
    void SetDefaultState(std::string name);

    // Starts `state` from its beginning on `layer`; false (and logged) when either is unknown.
    bool Play(std::string_view state, int layer = 0);
    bool HasState(std::string_view state) const { return Find(state) != nullptr; }
    int layerCount() const { return 1; }
    // An empty info (no name, length 0, time 0) while nothing plays or for an unknown layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Picture key of the frame showing; empty while nothing plays.
    const std::string& currentFrame() const;

    // Moves the playing state on; Update calls it with Time::deltaTime().
    void Advance(float seconds);

protected:
    void Update() override;

private:
    const FrameClip* Find(std::string_view state) const;
    void EnterDefaultState();

    Clips _clips;
    std::string _defaultState;
    const FrameClip* _playing = nullptr;
    float _time = 0.0f;
    bool _playCalled = false;
};

}  // namespace engine
