#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// The pause overlay's and the settings screen's components, by the names their assets use.
void RegisterPauseComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
