#pragma once

namespace engine {
class ComponentRegistry;
}

namespace flankfist {

// Registers the small UI components for prefabs: SliderButton, ButtonWarp, UIButtonWithMultiple,
// UIEventHandlerWithMultiple, UIImageWithText, EmptyImage, MyMask, UICenterOnChild, UICenterOnChildWithPage,
// NestedScrollRect. Once per registry, at start-up.
void RegisterWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace flankfist
