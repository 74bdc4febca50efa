#include "engine/render/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace engine {

void SkeletonRenderer::AppendTo(DrawList& list) const {
    const SkeletonAnimation* animation = gameObject().GetComponent<SkeletonAnimation>();
    const SkeletonData* data = animation ? animation->skeletonData() : nullptr;
    if (!data) {
        return;
    }
    const SkeletonPose& pose = animation->pose();
    const Affine2 object = transform().worldMatrix();
    const std::string source = gameObject().Path();
    for (std::size_t s = 0; s < data->slots.size(); ++s) {
        const int shown = pose.slotAttachments()[s];
        if (shown < 0) {
            continue;
        }
        const SlotData& slot = data->slots[s];
        const AttachmentData& attachment = slot.attachments[static_cast<std::size_t>(shown)];
        const Affine2 toWorld = object * pose.bones()[static_cast<std::size_t>(slot.bone)].world * attachment.offset;

        DrawItem item;
        item.kind = DrawItem::Kind::Triangles;
        item.sortingOrder = sortingOrder();
        item.source = source;
        item.part = slot.name;
        item.picture = attachment.picture;
        item.vertices.reserve(attachment.triangles.size());
        for (std::size_t v = 0; v < attachment.triangles.size(); ++v) {
            const Vec2 uv = v < attachment.uvs.size() ? attachment.uvs[v] : Vec2{};
            item.vertices.push_back({toWorld.Apply(attachment.triangles[v]), attachment.color, uv});
        }
        list.Add(std::move(item));
    }
}

}  // namespace engine
