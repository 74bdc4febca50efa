/*
 * Tells the component registry how to fill the battle and backdrop components from prefab data.
 * Each registration pairs a type name with its members, and each member with the key it is read
 * under. These strings must match the prefabs, so renaming a C++ member is harmless while changing
 * a key is not.
 */
#include "game/ui/battle/BattleComponents.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/battle/BattleViewComponent.h"
#include "game/ui/battle/BossPanel.h"
#include "game/ui/battle/RawImageWidget.h"
#include "game/ui/battle/UIBackgroundItem.h"

namespace flankfist {
namespace {

// "widgets": a list of object paths of the same backdrop, each holding a RawImageWidget.
std::string ReadWidgets(UIBackgroundItem& item, const nlohmann::json& value, const engine::ObjectResolver& objects) {
    return engine::ReadReferenceList(value, objects, item.widgets);
}

}  // namespace

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
    registry.Register<BattleViewComponent>("BattleViewComponent")
        .Reference("btnLeft", &BattleViewComponent::btnLeft)
        .Reference("btnRight", &BattleViewComponent::btnRight)
        .Reference("txt_level", &BattleViewComponent::txt_level)
        .Reference("txt_enemycount", &BattleViewComponent::txt_enemycount)
        .Reference("txt_tips", &BattleViewComponent::txt_tips)
        .Reference("txt_chapter", &BattleViewComponent::txt_chapter);
    // BossPanel is registered here too, with its panel, its texts and the fill whose anchor shows
    // the boss's health.
    registry.Register<BossPanel>("BossPanel")
        .Reference("panel", &BossPanel::panel)
        .Reference("txt_name", &BossPanel::txt_name)
        .Reference("txt_hp", &BossPanel::txt_hp)
        .Reference("fill", &BossPanel::fill)
        .Reference("txt_banner", &BossPanel::txt_banner);
    // speedUp is a plain value stored in the prefab, whereas rimgBg has to be resolved to another
    // object.
    registry.Register<RawImageWidget>("RawImageWidget")
        .Reference("rimgBg", &RawImageWidget::rimgBg)
        .Field("speedUp", &RawImageWidget::speedUp);
    // widgets is a list, so it goes through ReadWidgets instead of a single Reference.
    registry.Register<UIBackgroundItem>("UIBackgroundItem").Custom("widgets", ReadWidgets);
}

}  // namespace flankfist
