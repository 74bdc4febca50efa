/*
 * Lets prefabs build SkeletonAnimation and FrameAnimator components. Plain properties go straight
 * to a setter, while "skeleton" and "states" first pass through a reader that checks the JSON and
 * turns it into shared read-only data. Both readers return an empty string on success and a
 * message on failure, and they write their result only once everything has parsed, so a failed
 * read leaves the caller's value as it was.
 */
#include "engine/anim/AnimComponents.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

// The prefab parser reports which prefab, object and property failed; the skeleton parser's
// message adds the field inside the skeleton ("skeleton: animations.atk1.duration: ...").
std::string ReadSkeleton(const nlohmann::json& value, std::shared_ptr<const SkeletonData>& out) {
    if (!value.is_object()) {
        return "expected a skeleton object {\"bones\": [...], ...}";
    }
    SkeletonParseResult parsed = ReadSkeletonJson(value, "skeleton");
    if (!parsed.data) {
        return parsed.error;
    }
    out = std::move(parsed.data);
    return {};
}

// [{"name": "hit", "frames": ["Assets.Project.Fx.hit0.png", ...], "frameRate": 12, "loop": false}, ...]
std::string ReadFrameClips(const nlohmann::json& value, FrameAnimator::Clips& out) {
    if (!value.is_array()) {
        return "expected a list of states [{\"name\": ..., \"frames\": [...]}]";
    }
    auto clips = std::make_shared<std::vector<FrameClip>>();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& entry = value[i];
        const std::string where = "states[" + std::to_string(i) + "]";
        // Only the name is required. A state without "frames" is accepted and has length 0;
        // "frameRate" and "loop" otherwise keep FrameClip's defaults of 12 and false.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            return where + ": expected an object with a non-empty \"name\"";
        }
        FrameClip clip;
        clip.name = entry["name"].get<std::string>();
        for (const auto& [field, item] : entry.items()) {
            if (field == "name") {
                continue;
            }
            if (field == "frames") {
                if (!item.is_array()) {
                    return where + ".frames: expected a list of picture keys";
                }
                for (const nlohmann::json& frame : item) {
                    if (!frame.is_string()) {
                        return where + ".frames: expected a list of picture keys";
                    }
                    clip.frames.push_back(frame.get<std::string>());
                }
            } else if (field == "frameRate") {
                // A rate of 0 or less would give the clip length 0 however many frames it has.
                if (!item.is_number() || item.get<double>() <= 0.0) {
                    return where + ".frameRate: expected a number above 0";
                }
                clip.frameRate = item.get<float>();
            } else if (field == "loop") {
                if (!item.is_boolean()) {
                    return where + ".loop: expected true or false";
                }
                clip.loop = item.get<bool>();
            } else {
                // A misspelt optional field, such as "framerate", is reported here instead of
                // silently leaving the default in place.
                return where + ": unknown field \"" + field + "\"";
            }
        }
        // Names are not compared with earlier ones; among duplicates, FrameAnimator::Find picks
        // the first in list order.
        clips->push_back(std::move(clip));
    }
    out = std::move(clips);
    return {};
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Converted("skeleton", &SkeletonAnimation::SetSkeletonData, ReadSkeleton)
        .Field("animation", &SkeletonAnimation::SetStartingAnimation)
        .Field("loop", &SkeletonAnimation::SetLoop);
    // SetClips and SetDefaultState both try to enter the default state, so these two properties
    // may be applied in either order.
    registry.Register<FrameAnimator>("FrameAnimator")
        .Converted("states", &FrameAnimator::SetClips, ReadFrameClips)
        .Field("state", &FrameAnimator::SetDefaultState);
}

}  // namespace engine
