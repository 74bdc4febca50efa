/*
 * Fills a registry by handing it to the animation, render, UI and physics modules in turn, each of
 * which registers its own components.
 */
#include "engine/runtime/EngineComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterAnimComponents(registry);
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
    RegisterPhysicsComponents(registry);
}

}  // namespace engine
