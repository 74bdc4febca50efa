/*
 * Finds the parts of a skeleton by name. Bones and slots are searched in order, so lookups work
 * while the parser is still adding them; animations go through a map that knows only what
 * IndexAnimations last saw.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int SlotData::FindAttachment(std::string_view attachmentName) const {
    return IndexByName(attachments, attachmentName);
}

int SkeletonData::FindBone(std::string_view boneName) const { return IndexByName(bones, boneName); }

int SkeletonData::FindSlot(std::string_view slotName) const { return IndexByName(slots, slotName); }

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    const auto it = _animationIndex.find(animationName);
    return it == _animationIndex.end() ? nullptr : &animations[static_cast<std::size_t>(it->second)];
}

// Has to run again after `animations` changes, since the map stores positions. With equal names
// emplace keeps the first.
void SkeletonData::IndexAnimations() {
    _animationIndex.clear();
    for (std::size_t i = 0; i < animations.size(); ++i) {
        _animationIndex.emplace(animations[i].name, static_cast<int>(i));
    }
}

}  // namespace engine
