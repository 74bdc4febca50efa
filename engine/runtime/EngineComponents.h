#pragma once

namespace engine {

class ComponentRegistry;

// Registers every component type the engine itself offers to prefabs (animation, drawing, UI and
// physics). Every Engine calls it on its own registry when it is made; the game adds its own types
// after.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
