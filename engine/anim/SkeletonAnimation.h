#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a skeleton's animations on track 0 of its object. The track advances in Update with the
// scaled frame time, on its own: pausing the game's state machines does not stop it (a time
// scale of 0 does). Failures (an unknown animation, slot or attachment) are logged with the
// object's path and the call does nothing. Main thread only.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // Replaces the skeleton: the track is cleared and every slot shows its setup attachment.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return _state.data().get(); }

    // What the object plays by itself from Start, unless an animation was set before then (as
    // a prefab authors it). `loop` is the loop flag for that starting animation only; the
    // entry playing keeps its own flag (TrackEntry::SetLoop).
    const std::string& startingAnimation() const { return _startingAnimation; }
    void SetStartingAnimation(std::string name) { _startingAnimation = std::move(name); }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Starts `name` on track 0 from its beginning and returns its entry (with its duration).
    // An unknown name returns null, logs an error and leaves the playing animation unchanged.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
    bool HasAnimation(std::string_view name) const { return _state.HasAnimation(name); }
    const std::shared_ptr<TrackEntry>& current() const { return _state.current(); }

    // Shows `attachment` in `slot` from now on, across animations, except while the playing
    // animation keys that slot itself. An empty name hides the slot. Returns false (and logs)
    // for an unknown slot or attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    // The named events of the playing animation, fired as the track time passes them.
    AnimationEventSignal& events() { return _state.events(); }

    // Moves the track on; Update calls it with Time::deltaTime().
    void Advance(float seconds);

    // The pose at the track's current time, worked out when first asked after a change.
    const SkeletonPose& pose() const;

protected:
    void Start() override;
    void Update() override;

private:
    void LogError(const std::string& what) const;

    AnimationState _state;
    std::vector<int> _slotAttachments;  // what each slot shows when no animation keys it
    std::string _startingAnimation;
    bool _loop = false;
    bool _animationSet = false;

    mutable SkeletonPose _pose;
    mutable bool _poseStale = true;
    mutable const TrackEntry* _poseEntry = nullptr;
    mutable float _poseTime = 0.0f;
};

}  // namespace engine
