#pragma once

namespace engine {

class ComponentRegistry;

// Registers the physics components prefabs may name, with their properties (docs/PREFAB.md):
// "Rigidbody2D".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
