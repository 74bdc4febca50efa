/*
 * Ties the main screen's component types to the names that template data uses for them and their
 * members. Each Register call names a type and chains what a template may set on it: references to
 * other objects, plain fields, and lists that go through a reader function. Members left out of a
 * chain are set by code at run time or keep their defaults.
 */
#include "game/ui/main/MainComponents.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/MainViewPlaneRotate.h"
#include "game/ui/main/MenuHeroOnPage.h"
#include "game/ui/main/PropertyItem.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/main/SpriteResComponent.h"
#include "game/ui/main/UIPagePoint.h"
#include "game/ui/main/UIScrollViewNevigation.h"

namespace flankfist {
namespace {

// A list of picture keys; "" or null stands for a missing picture and keeps its place.
std::string ReadPictures(const nlohmann::json& value, std::vector<std::string>& out) {
    // Failure is reported as a text and success as an empty string. A value that is no list leaves
    // `out` as it was.
    if (!value.is_array()) {
        return "expected a list of picture keys";
    }
    // Cleared so that a second read replaces the old keys instead of adding to them.
    out.clear();
    for (const nlohmann::json& key : value) {
        // The empty placeholder keeps later indexes right: a list of "a", null, "c" leaves "c" at
        // index 2.
        if (key.is_null()) {
            out.emplace_back();
        } else if (key.is_string()) {
            out.push_back(key.get<std::string>());
        } else {
            // A bad entry ends the read with the keys before it already in `out`.
            return "expected a list of picture keys";
        }
    }
    return {};
}

// The page buttons by object path, in page order.
std::string PageButtons(SliderControl& slider, const nlohmann::json& value, const engine::ObjectResolver& objects) {
    // Fills the slider's own list and hands the reader's message back unchanged.
    return engine::ReadReferenceList(value, objects, slider.pageButtons);
}

}  // namespace

void RegisterMainComponents(engine::ComponentRegistry& registry) {
    // The quoted names must match the templates, while the C++ members may be named differently,
    // as "SliderControl" and sliderControl are.
    registry.Register<MainViewComponent>("MainViewComponent")
        .Reference("btnStart", &MainViewComponent::btnStart)
        .Reference("levelParent", &MainViewComponent::levelParent)
        .Reference("propertyParent", &MainViewComponent::propertyParent)
        .Reference("txt_atkNum", &MainViewComponent::txt_atkNum)
        .Reference("txt_hpNum", &MainViewComponent::txt_hpNum)
        .Reference("txt_gold", &MainViewComponent::txt_gold)
        .Reference("txt_diamond", &MainViewComponent::txt_diamond)
        .Reference("txt_tabTitle", &MainViewComponent::txt_tabTitle)
        .Reference("SliderControl", &MainViewComponent::sliderControl);
    // ChapterId, bgId and MaxLevel are left out because Level_item::Init works them out from the
    // chapter table.
    registry.Register<Level_item>("Level_item")
        .Reference("btnStart", &Level_item::btnStart)
        .Reference("txtPassLevel", &Level_item::txtPassLevel)
        .Reference("txtClean", &Level_item::txtClean)
        .Reference("txtLevel", &Level_item::txtLevel)
        .Reference("BG", &Level_item::BG)
        .Reference("lockMark", &Level_item::lockMark);
    // PropertyItem::Init picks from BgSprites by property number, so the template must list the
    // pictures in the order of Property.
    registry.Register<PropertyItem>("PropertyItem")
        .Converted("BgSprites", &PropertyItem::BgSprites, ReadPictures)
        .Reference("bg", &PropertyItem::bg)
        .Reference("txtname", &PropertyItem::txtname)
        .Reference("txtnum", &PropertyItem::txtnum)
        .Reference("txtCost", &PropertyItem::txtCost)
        .Reference("btnLvUp", &PropertyItem::btnLvUp)
        .Reference("TxtAdd", &PropertyItem::TxtAdd);
    // pageButtons holds several references, so it needs a reader of its own instead of Reference.
    registry.Register<SliderControl>("SliderControl")
        .Reference("m_Scrollbar", &SliderControl::m_Scrollbar)
        .Reference("m_ScrollRect", &SliderControl::m_ScrollRect)
        .Field("itemCount", &SliderControl::itemCount)
        .Custom("pageButtons", PageButtons);
    registry.Register<SpriteResComponent>("SpriteResComponent")
        .Converted("sprites", &SpriteResComponent::sprites, ReadPictures);
    // _IsTurn is not offered to templates, since Start turns it on.
    registry.Register<MainViewPlaneRotate>("MainViewPlaneRotate")
        .Field("m_speed", &MainViewPlaneRotate::m_speed)
        .Field("m_x", &MainViewPlaneRotate::m_x)
        .Field("m_y", &MainViewPlaneRotate::m_y)
        .Field("m_z", &MainViewPlaneRotate::m_z);
    registry.Register<MenuHeroOnPage>("MenuHeroOnPage").Reference("page", &MenuHeroOnPage::page);
    registry.Register<UIPagePoint>("UIPagePoint").Reference("imgPoint", &UIPagePoint::imgPoint);
    registry.Register<UIScrollViewNevigation>("UIScrollViewNevigation")
        .Reference("scrollRect", &UIScrollViewNevigation::scrollRect)
        .Reference("viewport", &UIScrollViewNevigation::viewport)
        .Reference("content", &UIScrollViewNevigation::content);
}

}  // namespace flankfist
