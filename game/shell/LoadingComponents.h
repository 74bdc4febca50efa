#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the loading screen's component type for prefabs: Loading (parTxt, tipTxt).
void RegisterLoadingComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
