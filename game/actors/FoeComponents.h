#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the foe components the foe templates name: "EnemyCommon", with its health-bar
// references "HpParent" (object), "HpBg" and "HpSprit" (sprite renderers) and "hpTxt" (text
// renderer), each a path from the template's root. Call once at start-up, before any foe
// template is loaded.
void RegisterFoeComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
