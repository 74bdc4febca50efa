#include "engine/anim/SkeletonPose.h"

#include <algorithm>

namespace engine {
namespace {

// The key in force at `time`: the last one whose time is not after it (the first key before
// the timeline begins). `keys` is not empty.
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin() - 1);
}

float Lerp(float a, float b, float f) { return a + (b - a) * f; }
Vec2 Lerp(Vec2 a, Vec2 b, float f) { return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f)}; }

template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
    const std::size_t i = KeyAt(keys, time);
    const Key& key = keys[i];
    if (i + 1 == keys.size() || key.curve == Curve::Stepped || time <= key.time) {
        return key.value;
    }
    const Key& next = keys[i + 1];
    const float span = next.time - key.time;
    const float f = span > 0.0f ? (time - key.time) / span : 1.0f;
    return Lerp(key.value, next.value, f);
}

void ApplyBoneTimeline(const BoneTimeline& t, float time, SkeletonPose::Bone& bone) {
    if (!t.rotate.empty()) {
        bone.rotation += Sample(t.rotate, time);
    }
    if (!t.translate.empty()) {
        const Vec2 d = Sample(t.translate, time);
        bone.position = {bone.position.x + d.x, bone.position.y + d.y};
    }
    if (!t.scale.empty()) {
        const Vec2 s = Sample(t.scale, time);
        bone.scale = {bone.scale.x * s.x, bone.scale.y * s.y};
    }
}

}  // namespace

void SkeletonPose::Compute(const SkeletonData& data, const AnimationData* animation, float time,
                           const std::vector<int>& slotAttachments) {
    _bones.resize(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& setup = data.bones[i];
        _bones[i] = Bone{setup.position, setup.rotation, setup.scale, {}};
    }
    _slotAttachments = slotAttachments;
    _slotAttachments.resize(data.slots.size(), -1);

    if (animation) {
        for (const BoneTimeline& t : animation->bones) {
            ApplyBoneTimeline(t, time, _bones[static_cast<std::size_t>(t.bone)]);
        }
        for (const AttachmentTimeline& t : animation->attachments) {
            // Before its first key the slot keeps what it showed; from then on the keys decide.
            if (!t.keys.empty() && time >= t.keys.front().time) {
                _slotAttachments[static_cast<std::size_t>(t.slot)] = t.keys[KeyAt(t.keys, time)].attachment;
            }
        }
    }

    // Parents come before their children, so one pass in order suffices.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& b = _bones[i];
        const Affine2 local = Affine2::Compose(b.position, b.rotation, b.scale);
        const int parent = data.bones[i].parent;
        b.world = parent < 0 ? local : _bones[static_cast<std::size_t>(parent)].world * local;
    }
}

}  // namespace engine
