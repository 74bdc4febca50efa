/*
 * Ties the component and property names used in prefab data to C++ types, in one chain of calls
 * per component. Most properties go through a setter or straight into a public field; the
 * alignment maps words to enum values, and the particle seed has its own conversion with a range
 * check. A property that is not listed here keeps the default from its class unless code sets it.
 */
#include "engine/render/RenderComponents.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    // The clip rectangle has no property here; it is set from code through SetClipRect.
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("sortingOrder", &SpriteRenderer::SetSortingOrder)
        .Field("picture", &SpriteRenderer::SetPicture)
        .Field("size", &SpriteRenderer::SetSize)
        .Field("color", &SpriteRenderer::SetColor)
        .Field("pivot", &SpriteRenderer::SetPivot);
    // The outline and the growth are likewise left to code. The three words below are the ones
    // given for the alignment, so a new TextAlign value needs its own entry.
    registry.Register<TextRenderer>("TextRenderer")
        .Field("sortingOrder", &TextRenderer::SetSortingOrder)
        .Field("text", &TextRenderer::SetText)
        .Field("size", &TextRenderer::SetSize)
        .Field("color", &TextRenderer::SetColor)
        .Enum("alignment", &TextRenderer::SetAlignment,
              {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
    // Draw offset, draw scale and highlight are run-time state and are not registered.
    registry.Register<SkeletonRenderer>("SkeletonRenderer").Field("sortingOrder", &SkeletonRenderer::SetSortingOrder);
    // These settings are public members, so they are bound as plain fields with no range check
    // here; the emitter itself copes with values such as a negative maxParticles.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("colorOverLifetimeColor", &ParticleSystem::colorOverLifetimeColor)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("direction", &ParticleSystem::direction)
        .Field("arc", &ParticleSystem::arc)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Custom("seed", [](ParticleSystem& system, const nlohmann::json& value, const ObjectResolver&) -> std::string {
            // The type test must come first, because get throws on a value that is not a number.
            // 1.5 and "7" are turned down, and 4294967296 is one too many. An unsigned number too
            // big for long long converts to a negative one and is refused as well.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 0xFFFFFFFFLL) {
                return "expected a whole number from 0 to 4294967295";
            }
            // The check above ensures that the value fits 32 bits; a refused value leaves the seed
            // as it was.
            system.seed = static_cast<std::uint32_t>(value.get<long long>());
            return {};
        });
    registry.Register<ParticleRenderer>("ParticleRenderer")
        .Field("sortingOrder", &ParticleRenderer::SetSortingOrder)
        .Field("picture", &ParticleRenderer::SetPicture)
        .Field("color", &ParticleRenderer::SetColor);
    registry.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::SetOrthographicSize)
        .Field("backgroundColor", &Camera::SetBackgroundColor);
}

}  // namespace engine
