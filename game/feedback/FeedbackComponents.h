#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the effect, hit-text and sprite display components the prefabs name ("EffectBehaviour",
// "HitText", "SpriteAnimation", "TextMesh", …) with their authored properties.
void RegisterFeedbackComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
