#pragma once

#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

// A skeleton posed at one moment: each bone's local values and its matrix in skeleton space
// (the space of the object carrying the skeleton), and the attachment each slot shows.
// Worked out from scratch from the data, the animation and its time, so two poses at the same
// time are the same whatever came before.
class SkeletonPose {
public:
    struct Bone {
        Vec2 position{};
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
        Affine2 world{};  // skeleton space
    };

    // `animation` may be null (the setup pose); `time` is the animation time, already wrapped
    // or clamped to the animation's length. `slotAttachments` is the attachment each slot shows
    // when the animation does not key it (one entry per slot).
    void Compute(const SkeletonData& data, const AnimationData* animation, float time,
                 const std::vector<int>& slotAttachments);

    const std::vector<Bone>& bones() const { return _bones; }
    // -1 when the slot shows nothing.
    const std::vector<int>& slotAttachments() const { return _slotAttachments; }

private:
    std::vector<Bone> _bones;
    std::vector<int> _slotAttachments;
};

}  // namespace engine
