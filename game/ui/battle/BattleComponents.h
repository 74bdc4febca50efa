#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the battle and backdrop screens' component types for prefabs: BattleViewComponent,
// UIBackgroundItem, RawImageWidget. Once per registry, at start-up.
void RegisterBattleComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
