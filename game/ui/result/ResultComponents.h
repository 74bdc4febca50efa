#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// The result, continue and tip screens' component types, by the names their prefabs use.
void RegisterResultComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
