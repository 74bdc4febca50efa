#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the hero's component types for prefabs: "Player", with the references "HpParent",
// "effectPos" (objects), "HpBg", "HpSprite" (SpriteRenderer) and "HpTxt" (TextRenderer), each
// the path of an object of the template. Call once at start-up, before any hero template loads.
void RegisterHeroComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
