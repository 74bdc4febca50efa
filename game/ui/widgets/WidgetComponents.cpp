/*
 * Ties type names and field names to the widget classes and their members, so that a registry can
 * fill components from JSON data. Each Register call yields a builder: Field binds a plain value,
 * Reference a pointer to another component, and Custom a reader function, used here for the lists
 * of pointers. The strings are the keys of the data, so a member can be renamed in C++ as long as
 * its string stays the same.
 */
#include "game/ui/widgets/WidgetComponents.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/widgets/ButtonWarp.h"
#include "game/ui/widgets/EmptyImage.h"
#include "game/ui/widgets/MyMask.h"
#include "game/ui/widgets/NestedScrollRect.h"
#include "game/ui/widgets/SliderButton.h"
#include "game/ui/widgets/UIButtonWithMultiple.h"
#include "game/ui/widgets/UICenterOnChild.h"
#include "game/ui/widgets/UICenterOnChildWithPage.h"
#include "game/ui/widgets/UIEventHandlerWithMultiple.h"
#include "game/ui/widgets/UIImageWithText.h"

namespace flankfist {
namespace {

// A template because the builder is typed by the component; scrollSpeed and UIGrid are inherited
// by both page snappers, so one list of fields serves the two.
template <class T>
void RegisterPageSnapper(engine::ComponentTypeBuilder<T> type) {
    type.Field("scrollSpeed", &T::scrollSpeed).Reference("UIGrid", &T::UIGrid);
}

}  // namespace

void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
    // The on/off flag has no entry, so a loaded switch reports off until SetState is called,
    // wherever its slider stands.
    registry.Register<SliderButton>("SliderButton")
        .Reference("btnClick", &SliderButton::btnClick)
        .Reference("sliderArea", &SliderButton::sliderArea)
        .Reference("txtContent", &SliderButton::txtContent)
        .Field("openContent", &SliderButton::openContent)
        .Field("offContent", &SliderButton::offContent);
    registry.Register<ButtonWarp>("ButtonWarp")
        .Reference("btnClick", &ButtonWarp::btnClick)
        .Reference("txtContent", &ButtonWarp::txtContent)
        .Reference("imgContent", &ButtonWarp::imgContent)
        .Reference("imgEnable", &ButtonWarp::imgEnable)
        .Reference("imgDisable", &ButtonWarp::imgDisable);
    // Awake reads both initIndex and imgContents, so they have to be filled in before it runs.
    registry.Register<UIButtonWithMultiple>("UIButtonWithMultiple")
        .Reference("btnClick", &UIButtonWithMultiple::btnClick)
        .Field("initIndex", &UIButtonWithMultiple::initIndex)
        .Custom("imgContents",
                [](UIButtonWithMultiple& button, const nlohmann::json& value, const engine::ObjectResolver& objects) {
                    // The order of the list matters, since SetEnable picks an image by its
                    // position: index 2 shows the third entry. A null entry keeps its place and is
                    // refused there as no image.
                    return engine::ReadReferenceList(value, objects, button.imgContents);
                })
        .Custom("txtContents",
                [](UIButtonWithMultiple& button, const nlohmann::json& value, const engine::ObjectResolver& objects) {
                    return engine::ReadReferenceList(value, objects, button.txtContents);
                });
    // Only the two lists are bound here; nothing inherited from CustomEventHandler gets an entry.
    registry.Register<UIEventHandlerWithMultiple>("UIEventHandlerWithMultiple")
        .Custom("imgContents",
                [](UIEventHandlerWithMultiple& handler, const nlohmann::json& value, const engine::ObjectResolver& objects) {
                    return engine::ReadReferenceList(value, objects, handler.imgContents);
                })
        .Custom("txtContents",
                [](UIEventHandlerWithMultiple& handler, const nlohmann::json& value, const engine::ObjectResolver& objects) {
                    return engine::ReadReferenceList(value, objects, handler.txtContents);
                });
    registry.Register<UIImageWithText>("UIImageWithText")
        .Reference("imgBg", &UIImageWithText::imgBg)
        .Reference("txtConten", &UIImageWithText::txtConten);
    // Field is given a setter instead of a data member, so the loaded value arrives through a
    // call.
    registry.Register<EmptyImage>("EmptyImage").Field("raycastTarget", &EmptyImage::SetRaycastTarget);
    registry.Register<MyMask>("MyMask");
    // These two differ in how they collect pages and in their callbacks, which are set from code
    // and so have no entry.
    RegisterPageSnapper(registry.Register<UICenterOnChild>("UICenterOnChild"));
    RegisterPageSnapper(registry.Register<UICenterOnChildWithPage>("UICenterOnChildWithPage"));
    registry.Register<NestedScrollRect>("NestedScrollRect")
        .Reference("anotherScrollRect", &NestedScrollRect::anotherScrollRect)
        .Field("thisIsUpAndDown", &NestedScrollRect::thisIsUpAndDown)
        .Reference("scrCtrl", &NestedScrollRect::scrCtrl)
        .Field("LRDistance", &NestedScrollRect::LRDistance);
}

}  // namespace flankfist
