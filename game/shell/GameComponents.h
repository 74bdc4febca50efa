#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers every game component type the prefabs name ("Player", "EnemyCommon", …) with the
// engine's registry. Call once per engine, before the first prefab is loaded.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
