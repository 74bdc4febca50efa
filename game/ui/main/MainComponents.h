#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// The main screen's component types, by the names its templates use: MainViewComponent,
// Level_item, PropertyItem, SliderControl, SpriteResComponent, the decorations
// MainViewPlaneRotate and UIPagePoint, and the list navigator UIScrollViewNevigation.
void RegisterMainComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
