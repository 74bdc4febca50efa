#include "engine/anim/AnimComponents.h"

#include <memory>

#include <nlohmann/json.hpp>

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
    SkeletonParseResult parsed = ParseSkeletonJson(value.dump(), "skeleton");
    if (!parsed.data) {
        return parsed.error;
    }
    out = std::move(parsed.data);
    return {};
}

}  // namespace

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Converted("skeleton", &SkeletonAnimation::SetSkeletonData, ReadSkeleton)
        .Field("animation", &SkeletonAnimation::SetStartingAnimation)
        .Field("loop", &SkeletonAnimation::SetLoop);
}

}  // namespace engine
