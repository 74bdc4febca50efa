#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The read-only description of one skeleton: bones, slots with their attachments, animations.
// Built by ParseSkeletonJson (docs/SKELETON.md) and shared, never changed afterwards, by every
// SkeletonAnimation that plays it. Indices are positions in the vectors below.
namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root bone
    Vec2 position{};
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
};

enum class AttachmentKind { Circle, Capsule, Polygon, Region };

// A shape drawn in a slot, in its bone's space after `offset`. The mesh is worked out once at
// load: `triangles` holds three local positions per triangle, `uvs` (regions only) one texture
// coordinate per position, (0, 0) being the picture's top-left corner.
struct AttachmentData {
    std::string name;
    AttachmentKind kind = AttachmentKind::Circle;
    Color color{};
    Affine2 offset{};
    float radius = 0.0f;  // circle, capsule
    float length = 0.0f;  // capsule: from the origin along +x
    std::vector<Vec2> vertices;  // polygon outline as written
    std::string picture;  // region: asset key of the picture
    Vec2 size{};  // region: width and height, centred on the origin
    Vec2 uvMin{0.0f, 0.0f};  // region: the part of the picture shown, in 0..1 of its size
    Vec2 uvMax{1.0f, 1.0f};
    std::vector<Vec2> triangles;
    std::vector<Vec2> uvs;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // setup attachment (index into `attachments`); -1 shows nothing
    std::vector<AttachmentData> attachments;

    // Index of the attachment called `name`; -1 when the slot has none of that name.
    int FindAttachment(std::string_view name) const;
};

enum class Curve { Linear, Stepped };

// A key holds its value from its time on; `curve` says how the value goes to the next key.
struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
    Curve curve = Curve::Linear;
};

struct Vec2Key {
    float time = 0.0f;
    Vec2 value{};
    Curve curve = Curve::Linear;
};

// Rotation is added to the bone's setup rotation, translation added to its setup position, scale
// multiplied with its setup scale. Keys are in time order.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

struct AttachmentKey {
    float time = 0.0f;
    int attachment = -1;  // -1 hides the slot
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct EventKey {
    float time = 0.0f;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events;  // in time order; equal times keep file order
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<AnimationData> animations;

    // Index lookups; -1 / nullptr when absent.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const AnimationData* FindAnimation(std::string_view animationName) const;

    // Rebuilds the name index of the animations; the parser calls it once when done.
    void IndexAnimations();

private:
    std::map<std::string, int, std::less<>> _animationIndex;
};

}  // namespace engine
