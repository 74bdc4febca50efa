#pragma once

namespace engine {

class ComponentRegistry;

// Registers the UI components prefabs may name, with their properties (docs/UI.md lists them):
// "RectTransform", "Canvas", "CanvasGroup", "RectMask", "Image", "RawImage", "Text", "Button",
// "Slider", "Scrollbar", "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup",
// "GridLayoutGroup", "ContentSizeFitter" and "EventSystem".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
