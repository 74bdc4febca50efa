#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the component types of every screen's prefabs: the widgets, then the result, main,
// battle, pause and settings screens' own. Once per registry, at start-up.
void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
