/*
 * Joins an AnimationState, which keeps the track and its time, to a cached SkeletonPose. Setting
 * the skeleton, an animation or a slot's attachment only marks the pose stale, and Advance only
 * moves the track; the work is done in pose() when somebody asks. _slotAttachments runs parallel
 * to the skeleton's slots, so the two have to be replaced together.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { SetSkeletonData(std::move(data)); }

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The slots are copied before `data` is moved into the state below; after the move the pointer
    // is empty.
    _slotAttachments.clear();
    if (data) {
        for (const SlotData& slot : data->slots) {
            _slotAttachments.push_back(slot.attachment);
        }
    }
    _state.SetData(std::move(data));
    _poseStale = true;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    std::string error;
    std::shared_ptr<TrackEntry> entry = _state.SetAnimation(name, loop, error);
    if (!entry) {
        const auto& playing = _state.current();
        LogError("SetAnimation: " + error + "; still playing " +
                 (playing ? "\"" + playing->animationName() + "\"" : std::string("nothing")));
        return nullptr;
    }
    // Set only on success, so a failed call before Start still lets the starting animation play.
    _animationSet = true;
    _poseStale = true;  // a new entry may reuse the old one's address
    return entry;
}

bool SkeletonAnimation::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const SkeletonData* data = skeletonData();
    if (!data) {
        LogError("SetAttachment: no skeleton data");
        return false;
    }
    const int slot = data->FindSlot(slotName);
    if (slot < 0) {
        LogError("SetAttachment: skeleton \"" + data->name + "\" has no slot named \"" + std::string(slotName) + "\"");
        return false;
    }
    // An empty name skips the lookup and stores -1, which shows nothing.
    int attachment = -1;
    if (!attachmentName.empty()) {
        attachment = data->slots[static_cast<std::size_t>(slot)].FindAttachment(attachmentName);
        if (attachment < 0) {
            LogError("SetAttachment: slot \"" + std::string(slotName) + "\" of skeleton \"" + data->name +
                     "\" has no attachment named \"" + std::string(attachmentName) + "\"");
            return false;
        }
    }
    _slotAttachments[static_cast<std::size_t>(slot)] = attachment;
    _poseStale = true;
    return true;
}

void SkeletonAnimation::Advance(float seconds) { _state.Advance(seconds); }

const SkeletonPose& SkeletonAnimation::pose() const {
    const TrackEntry* entry = _state.current().get();
    const float time = entry ? entry->animationTime() : 0.0f;
    // The entry is compared by address and never read through _poseEntry, which may outlive it.
    // Time is compared exactly: the same entry at the same time gives the same pose, so repeated
    // calls in a frame cost nothing. Without an entry the time is 0 and the setup pose is
    // computed.
    if (_poseStale || entry != _poseEntry || time != _poseTime) {
        if (const SkeletonData* data = skeletonData()) {
            _pose.Compute(*data, entry ? &entry->animation() : nullptr, time, _slotAttachments);
        } else {
            _pose = SkeletonPose{};
        }
        _poseStale = false;
        _poseEntry = entry;
        _poseTime = time;
    }
    return _pose;
}

void SkeletonAnimation::Start() {
    if (!_animationSet && !_startingAnimation.empty()) {
        SetAnimation(_startingAnimation, _loop);
    }
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

void SkeletonAnimation::LogError(const std::string& what) const {
    log::Error("SkeletonAnimation on \"" + gameObject().Path() + "\": " + what);
}

}  // namespace engine
