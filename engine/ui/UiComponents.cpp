/*
 * Describes the UI components to the component registry: a type name for each, and property names
 * tied to the setters that receive their values. The Read helpers turn JSON arrays into structs
 * and report a problem as a non-empty string, with an empty one meaning success. The Fields
 * helpers add the properties that several types share, so a property added there appears on each
 * type passed through them. Values go in through the ordinary setters, so whatever a setter clamps
 * or redraws also happens for a value that comes from data.
 */
#include "engine/ui/UiComponents.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PropertyValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// [a, b, c, d] of numbers.
std::string ReadFour(const Json& value, const char* shape, float (&out)[4]) {
    // The size is checked before any element is read, so [1, 2, 3] and a five-number array are
    // both refused with the shape in the message.
    if (!value.is_array() || value.size() != 4) {
        return std::string("expected ") + shape;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // The element's own error is replaced by one naming the whole shape, which tells the
        // person editing the data what the property expects. Elements before the bad one have
        // already been written to out by then.
        if (std::string error = property_value::Read(value[i], out[i]); !error.empty()) {
            return std::string("expected ") + shape + " of numbers";
        }
    }
    return {};
}

// Reads into a local array first, so out keeps its old value when the JSON is refused. The numbers
// are assigned by position, which ties the order in the error text to the order of Padding's
// members.
std::string ReadPadding(const Json& value, Padding& out) {
    float v[4];
    if (std::string error = ReadFour(value, "[left, right, top, bottom]", v); !error.empty()) {
        return error;
    }
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

// Works like ReadPadding: out changes only on success, and the four numbers fill Rect by position.
std::string ReadUvRect(const Json& value, Rect& out) {
    float v[4];
    if (std::string error = ReadFour(value, "[x, y, width, height]", v); !error.empty()) {
        return error;
    }
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

const std::vector<std::pair<std::string, Alignment>>& Alignments() {
    // Built on the first call and shared by every later one, so the text and layout registrations
    // accept the same nine names.
    static const std::vector<std::pair<std::string, Alignment>> names{
        {"UpperLeft", Alignment::UpperLeft},     {"UpperCenter", Alignment::UpperCenter},
        {"UpperRight", Alignment::UpperRight},   {"MiddleLeft", Alignment::MiddleLeft},
        {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
        {"LowerLeft", Alignment::LowerLeft},     {"LowerCenter", Alignment::LowerCenter},
        {"LowerRight", Alignment::LowerRight}};
    return names;
}

// Adds the properties of the Graphic base class. The builder comes in by reference because callers
// go on adding their own fields to it afterwards.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& type) {
    type.Field("color", &Graphic::SetColor).Field("raycastTarget", &Graphic::SetRaycastTarget).Field("grey", &Graphic::SetGrey);
}

// Adds the properties of the Selectable base class for buttons, sliders and scrollbars. The colour
// setters just store their value, so a colour shows on the target at the next ApplyTint. A
// negative focusOrder is stored as 0, which leaves the widget out of the focus order.
template <class T>
void SelectableFields(ComponentTypeBuilder<T>& type) {
    type.Field("interactable", &Selectable::SetInteractable)
        .Reference("targetGraphic", &Selectable::SetTargetGraphic)
        .Field("normalColor", &Selectable::SetNormalColor)
        .Field("pressedColor", &Selectable::SetPressedColor)
        .Field("disabledColor", &Selectable::SetDisabledColor)
        .Field("focusOrder", &Selectable::SetFocusOrder);
}

// Takes the builder by value, unlike the two helpers above, because it is called with the
// temporary that Register returns, and a temporary cannot bind to a non-const reference.
template <class T>
void LinearLayoutFields(ComponentTypeBuilder<T> type) {
    type.Converted("padding", &LayoutGroup::SetPadding, ReadPadding)
        .Enum("childAlignment", &LayoutGroup::SetChildAlignment, Alignments())
        .Field("spacing", &LinearLayoutGroup::SetSpacing)
        .Field("childControlWidth", &LinearLayoutGroup::SetChildControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::SetChildControlHeight);
}

}  // namespace

// The strings here are the data format: changing one breaks existing prefabs that use it, while
// renaming a setter in C++ does not.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Field("sizeDelta", &RectTransform::SetSizeDelta)
        .Field("offsetMin", &RectTransform::SetOffsetMin)
        .Field("offsetMax", &RectTransform::SetOffsetMax)
        .Custom("stretch", [](RectTransform& rt, const Json& value, const ObjectResolver&) -> std::string {
            // The type is checked first because get<bool>() throws on a JSON value that is not a
            // boolean.
            if (!value.is_boolean()) {
                return "expected true or false";
            }
            // False is valid and does nothing; it does not undo a stretch or reset any anchors.
            if (value.get<bool>()) {
                rt.Stretch();
            }
            return {};
        });

    registry.Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::SetOverrideSorting)
        .Enum("scaleMode", &Canvas::SetScaleMode,
              {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
               {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}})
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
        .Field("scaleFactor", &Canvas::SetScaleFactor);

    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

    // Has no properties of its own: naming the component is the whole setting.
    registry.Register<RectMask>("RectMask");

    // The builder is kept in a variable so that the shared helper can add its fields before the
    // image's own.
    auto image = registry.Register<Image>("Image");
    GraphicFields(image);
    image.Field("picture", &Image::SetPicture)
        .Field("sliceBorder", &Image::SetSliceBorder)
        .Field("sliceUv", &Image::SetSliceUv);

    auto rawImage = registry.Register<RawImage>("RawImage");
    GraphicFields(rawImage);
    // The uv rectangle goes through ReadUvRect, as an array [x, y, width, height].
    rawImage.Field("picture", &RawImage::SetPicture).Converted("uvRect", &RawImage::SetUvRect, ReadUvRect);

    auto text = registry.Register<Text>("Text");
    GraphicFields(text);
    text.Field("text", &Text::SetText)
        .Field("fontSize", &Text::SetFontSize)
        .Enum("alignment", &Text::SetAlignment, Alignments())
        .Field("richText", &Text::SetRichText)
        .Field("lineSpacing", &Text::SetLineSpacing);

    auto button = registry.Register<Button>("Button");
    SelectableFields(button);

    auto slider = registry.Register<Slider>("Slider");
    SelectableFields(slider);
    // The order in which these reach the slider matters, because each setter clamps against the
    // limits held at that moment: with the default range of 0 to 1, a value of 5 set before a
    // maxValue of 10 is stored as 1. The value goes in without notifying, but the setters for the
    // limits and wholeNumbers do notify if they move it.
    slider.Field("minValue", &Slider::SetMinValue)
        .Field("maxValue", &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::SetWholeNumbers)
        .Field("value", &Slider::SetValueWithoutNotify)
        .Enum("direction", &Slider::SetDirection,
              {{"LeftToRight", SliderDirection::LeftToRight},
               {"RightToLeft", SliderDirection::RightToLeft},
               {"BottomToTop", SliderDirection::BottomToTop},
               {"TopToBottom", SliderDirection::TopToBottom}})
        .Reference("fillRect", &Slider::SetFillRect)
        .Reference("handleRect", &Slider::SetHandleRect);

    auto scrollbar = registry.Register<Scrollbar>("Scrollbar");
    SelectableFields(scrollbar);
    // As with the slider, the value is bound to the setter that does not notify.
    scrollbar.Field("value", &Scrollbar::SetValueWithoutNotify)
        .Field("size", &Scrollbar::SetSize)
        .Enum("direction", &Scrollbar::SetDirection,
              {{"LeftToRight", ScrollbarDirection::LeftToRight},
               {"RightToLeft", ScrollbarDirection::RightToLeft},
               {"BottomToTop", ScrollbarDirection::BottomToTop},
               {"TopToBottom", ScrollbarDirection::TopToBottom}})
        .Reference("handleRect", &Scrollbar::SetHandleRect);

    registry.Register<ScrollRect>("ScrollRect")
        .Reference("content", &ScrollRect::SetContent)
        .Reference("viewport", &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::SetVertical)
        .Enum("movementType", &ScrollRect::SetMovementType,
              {{"Unrestricted", MovementType::Unrestricted}, {"Clamped", MovementType::Clamped}})
        .Field("inertia", &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::SetDecelerationRate)
        .Field("scrollSensitivity", &ScrollRect::SetScrollSensitivity)
        .Field("followsFocus", &ScrollRect::SetFollowsFocus)
        .Reference("horizontalScrollbar", &ScrollRect::SetHorizontalScrollbar)
        .Reference("verticalScrollbar", &ScrollRect::SetVerticalScrollbar);

    // Both directions share one property list, so a field added to LinearLayoutFields reaches the
    // two of them.
    LinearLayoutFields(registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    LinearLayoutFields(registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));

    // Lists padding and childAlignment itself instead of using LinearLayoutFields, because its
    // spacing belongs to GridLayoutGroup and it has no child control properties.
    registry.Register<GridLayoutGroup>("GridLayoutGroup")
        .Converted("padding", &LayoutGroup::SetPadding, ReadPadding)
        .Enum("childAlignment", &LayoutGroup::SetChildAlignment, Alignments())
        .Field("cellSize", &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::SetSpacing)
        .Enum("constraint", &GridLayoutGroup::SetConstraint,
              {{"Flexible", GridConstraint::Flexible},
               {"FixedColumnCount", GridConstraint::FixedColumnCount},
               {"FixedRowCount", GridConstraint::FixedRowCount}})
        .Field("constraintCount", &GridLayoutGroup::SetConstraintCount);

    // The two axes are set separately but accept the same two mode names, so a new mode has to be
    // added to both lists.
    registry.Register<ContentSizeFitter>("ContentSizeFitter")
        .Enum("horizontalFit", &ContentSizeFitter::SetHorizontalFit,
              {{"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}})
        .Enum("verticalFit", &ContentSizeFitter::SetVerticalFit,
              {{"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}});

    registry.Register<EventSystem>("EventSystem").Field("dragThreshold", &EventSystem::SetDragThreshold);
}

}  // namespace engine
