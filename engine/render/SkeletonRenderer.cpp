/*
 * Draws a skeleton's current pose as one triangle item per visible slot. AppendTo calls AppendPose
 * once for a plain figure; with a highlight it adds eight shifted copies in the outline colour and
 * then the pose again on top. AppendPose places each vertex through attachment, bone and object,
 * then applies the drawing-only scale and shift. MostAdded counts the same passes at their
 * fullest, so a pass added to AppendTo must also be added to POSES_HIGHLIGHTED.
 */
#include "engine/render/SkeletonRenderer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Below this opacity a slot is a shadow or a glow and gets no silhouette.
constexpr float SILHOUETTE_MIN_ALPHA = 0.5f;
// The eight directions the silhouette is drawn towards.
constexpr std::array<Vec2, 8> AROUND{{{1, 0}, {0.7071f, 0.7071f}, {0, 1}, {-0.7071f, 0.7071f},
                                      {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}}};
// How many times a highlighted figure draws its pose: once, once per direction, once on top.
constexpr std::size_t POSES_HIGHLIGHTED = AROUND.size() + 2;

}  // namespace

void SkeletonRenderer::AppendTo(DrawList& list) const {
    AppendPose(list, _drawOffset, std::nullopt, sortingOrder());
    if (!_highlight.has_value()) return;
    for (const Vec2& d : AROUND) {
        // Each direction has length 1, so the rim is equally wide all round: a width of 0.06
        // shifts a diagonal copy by about 0.042 on each axis. The shift is applied after
        // _drawScale, which therefore does not widen the rim.
        const Vec2 shift{_drawOffset.x + d.x * _highlight->width, _drawOffset.y + d.y * _highlight->width};
        AppendPose(list, shift, _highlight->outline, _highlight->sortingOrder);
    }
    // This copy shares the outline's order and so must be added after it, or the silhouettes would
    // cover the figure.
    AppendPose(list, _drawOffset, std::nullopt, _highlight->sortingOrder);
}

DrawRoom SkeletonRenderer::MostAdded() const {
    const SkeletonAnimation* animation = gameObject().GetComponent<SkeletonAnimation>();
    const SkeletonData* data = animation ? animation->skeletonData() : nullptr;
    if (!data) {
        return {};
    }
    DrawRoom pose;
    for (const SlotData& slot : data->slots) {
        std::size_t most = 0;
        // An animation may switch attachments, so the largest one counts: with attachments of 6
        // and 12 vertices the slot needs 12.
        for (const AttachmentData& attachment : slot.attachments) most = std::max(most, attachment.triangles.size());
        if (!slot.attachments.empty()) pose += {1, most, most};
    }
    // The room for a highlight is asked for even while none is set. Repeating the pose adds items
    // but makes none longer, so mostInOneItem is not multiplied.
    return {pose.items * POSES_HIGHLIGHTED, pose.vertices * POSES_HIGHLIGHTED, pose.mostInOneItem};
}

void SkeletonRenderer::AppendPose(DrawList& list, Vec2 shift, const std::optional<Color>& color, int order) const {
    const SkeletonAnimation* animation = gameObject().GetComponent<SkeletonAnimation>();
    const SkeletonData* data = animation ? animation->skeletonData() : nullptr;
    if (!data) {
        return;
    }
    const SkeletonPose& pose = animation->pose();
    const Affine2 object = transform().worldMatrix();
    std::size_t first = list.size();  // the first slot's item, whose path the others copy
    const Vec3 feet = transform().position();
    for (std::size_t s = 0; s < data->slots.size(); ++s) {
        // A negative index means that the slot shows nothing in this pose.
        const int shown = pose.slotAttachments()[s];
        if (shown < 0) {
            continue;
        }
        const SlotData& slot = data->slots[s];
        const AttachmentData& attachment = slot.attachments[static_cast<std::size_t>(shown)];
        if (color.has_value() && attachment.color.a < SILHOUETTE_MIN_ALPHA) {
            continue;
        }
        const Affine2 toWorld = object * pose.bones()[static_cast<std::size_t>(slot.bone)].world * attachment.offset;

        DrawItem& item = list.Add(DrawItem::Kind::Triangles, order);
        // Skipped slots add no item, so this holds only for the first slot really drawn. The
        // object's path is written once there and copied for the rest.
        if (first == list.size() - 1) {
            gameObject().WritePath(item.source);
        } else {
            item.source = list.items()[first].source;
        }
        item.part = slot.name;
        item.picture = attachment.picture;
        for (std::size_t v = 0; v < attachment.triangles.size(); ++v) {
            const Vec2 uv = v < attachment.uvs.size() ? attachment.uvs[v] : Vec2{};
            Vec2 at = toWorld.Apply(attachment.triangles[v]);
            // Scaling is about the object's position: with feet at x 10 and a scale of 2, a vertex
            // at 10.5 lands on 11 before the shift.
            at.x = feet.x + (at.x - feet.x) * _drawScale + shift.x;
            at.y = feet.y + (at.y - feet.y) * _drawScale + shift.y;
            list.AddVertex({at, color.value_or(attachment.color), uv});
        }
    }
}

}  // namespace engine
