#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// The main screen's component types, by the names its templates use: MainViewComponent,
// Level_item, PropertyItem, SliderControl, SpriteResComponent and the decorations
// MainViewPlaneRotate and UIPagePoint.
void RegisterMainComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
