/*
 * Connects the names written in prefab data to the feedback component types and their members, so
 * that authored JSON can fill a component. Plain values and single object references go straight
 * through a member pointer, while lists, atlases and one object path pass through the small
 * readers below. The readers for frames, numbers, the atlas and the parent path answer alike: an
 * empty string means the value was taken, and other text says what was expected.
 */
#include "game/feedback/FeedbackComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceList.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/AnimatorEffectComponent.h"
#include "game/feedback/AnimatorWidget.h"
#include "game/feedback/EffectBehaviour.h"
#include "game/feedback/HitText.h"
#include "game/feedback/LineSprite.h"
#include "game/feedback/ParticleEffectComponent.h"
#include "game/feedback/ParticleSystemMask.h"
#include "game/feedback/ParticleSystemWidget.h"
#include "game/feedback/SpriteAnimation.h"
#include "game/feedback/SpriteAtlas.h"
#include "game/feedback/SpriteUpdateAnimation.h"
#include "game/feedback/TextMesh.h"

namespace flankfist {
namespace {

// C and T are deduced from the member pointer, so one template serves renderers, emitters and
// transforms. The lambda captures that pointer by value because it is used after this call has
// returned.
template <class C, class T>
auto References(std::vector<T*> C::*member) {
    return [member](C& component, const nlohmann::json& value, const engine::ObjectResolver& objects) {
        return engine::ReadReferenceList(value, objects, component.*member);
    };
}

// An empty list is accepted here, unlike in ReadFloats. SpriteAnimation copes with having no
// frames: Play returns at once and OnUpdate disables the component.
std::string ReadFrames(const nlohmann::json& value, std::vector<std::string>& out) {
    if (!value.is_array()) {
        return "expected a list of picture keys";
    }
    for (const nlohmann::json& frame : value) {
        if (!frame.is_string()) {
            return "expected a list of picture keys";
        }
        // Keys are appended as they are checked, so a bad entry leaves the earlier ones in `out`:
        // ["a", 3] fails with "a" already stored. Only the returned text tells whether the list is
        // complete.
        out.push_back(frame.get<std::string>());
    }
    return {};
}

// Whole numbers pass as well as fractions: [1, 2.5] gives 1.0 and 2.5.
std::string ReadFloats(const nlohmann::json& value, std::vector<float>& out) {
    if (!value.is_array() || value.empty()) {
        return "expected a non-empty list of numbers";
    }
    for (const nlohmann::json& number : value) {
        if (!number.is_number()) {
            return "expected a non-empty list of numbers";
        }
        out.push_back(number.get<float>());
    }
    return {};
}

// Parse writes `error` only when it fails, so the untouched string doubles as the success result.
// On failure `out` becomes null, whatever it held before.
std::string ReadAtlas(const nlohmann::json& value, std::shared_ptr<const SpriteAtlas>& out) {
    std::string error;
    out = SpriteAtlas::Parse(value, error);
    return error;
}

}  // namespace

// The quoted names are the contract with the prefab data and need not match the C++ members:
// "maskRectTran" fills _maskRectTran. A member can be renamed freely, but changing a string means
// changing the prefabs that use it.
void RegisterFeedbackComponents(engine::ComponentRegistry& registry) {
    registry.Register<EffectBehaviour>("EffectBehaviour")
        .Field("deathtimer", &EffectBehaviour::deathtimer)
        .Field("isDestroy", &EffectBehaviour::isDestroy)
        .Field("effectOrder", &EffectBehaviour::effectOrder)
        .Reference("particleWidget", &EffectBehaviour::particleWidget)
        .Reference("animCtrl", &EffectBehaviour::animCtrl)
        .Reference("Skeleton", &EffectBehaviour::Skeleton);
    registry.Register<EffectComponent>("EffectComponent").Field("duration", &EffectComponent::duration);
    // The sign of the authored duration is what counts: OnAwake keeps a negative one and replaces
    // any other with the longest emitter duration.
    registry.Register<ParticleEffectComponent>("ParticleEffectComponent")
        .Field("duration", &ParticleEffectComponent::duration)
        .Field("order", &ParticleEffectComponent::order)
        .Custom("particleRenderers", References(&ParticleEffectComponent::particleRenderers))
        .Custom("changeColorParticles", References(&ParticleEffectComponent::changeColorParticles));
    registry.Register<AnimatorEffectComponent>("AnimatorEffectComponent")
        .Field("duration", &AnimatorEffectComponent::duration)
        .Field("order", &AnimatorEffectComponent::order)
        .Field("isParticleOrder", &AnimatorEffectComponent::isParticleOrder);
    registry.Register<AnimatorWidget>("AnimatorWidget")
        .Reference("Animer", &AnimatorWidget::Animer)
        .Field("IsDestory", &AnimatorWidget::IsDestory);
    // It has no authored properties because Awake collects its emitters and renderers from the
    // children.
    registry.Register<ParticleSystemWidget>("ParticleSystemWidget");
    registry.Register<ParticleSystemMask>("ParticleSystemMask")
        .Reference("maskRectTran", &ParticleSystemMask::_maskRectTran)
        .Custom("particlesSystems", References(&ParticleSystemMask::_particlesSystems))
        .Custom("maskedRoots", References(&ParticleSystemMask::_maskedRoots));

    registry.Register<HitText>("HitText").Reference("txtHp", &HitText::txtHp);
    registry.Register<SpriteAnimation>("SpriteAnimation")
        .Field("framerate", &SpriteAnimation::framerate)
        .Field("ignoreTimeScale", &SpriteAnimation::ignoreTimeScale)
        .Field("loop", &SpriteAnimation::loop)
        .Converted("frames", &SpriteAnimation::frames, ReadFrames);
    registry.Register<SpriteUpdateAnimation>("SpriteUpdateAnimation")
        .Field("framerate", &SpriteUpdateAnimation::framerate)
        .Field("ignoreTimeScale", &SpriteUpdateAnimation::ignoreTimeScale)
        .Field("loop", &SpriteUpdateAnimation::loop)
        .Converted("frames", &SpriteUpdateAnimation::frames, ReadFrames);
    // The end points are not authored; code supplies them through SetPosition or Positions.
    registry.Register<LineSprite>("LineSprite");
    registry.Register<TextMesh>("TextMesh")
        .Converted("atlas", &TextMesh::atlas, ReadAtlas)
        .Reference("target", &TextMesh::target)
        .Custom("parent",
                [](TextMesh& mesh, const nlohmann::json& value, const engine::ObjectResolver& objects) -> std::string {
                    // The type is tested first because get<std::string>() throws on other types. A
                    // value that is not a string and a path that finds nothing both end as null
                    // and share one message.
                    engine::GameObject* object = value.is_string() ? objects.Find(value.get<std::string>()) : nullptr;
                    if (object == nullptr) {
                        return "expected the path of an object of this prefab";
                    }
                    // The mesh keeps the address of the object's own transform, so that object has
                    // to exist for as long as the mesh uses it.
                    mesh.parent = &object->transform();
                    return {};
                })
        .Field("padding", &TextMesh::padding)
        .Converted("sizeFloats", &TextMesh::sizeFloats, ReadFloats);
}

}  // namespace flankfist
