#pragma once

namespace engine {

class ComponentRegistry;

// Registers the drawing components prefabs may name, with their properties (docs/PREFAB.md):
// "SpriteRenderer", "TextRenderer", "SkeletonRenderer" and "Camera".
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
