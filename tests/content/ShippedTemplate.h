#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"

namespace engine {
class GameObject;
}

namespace content {

inline const std::filesystem::path ASSETS = std::filesystem::path(FLANKFIST_SOURCE) / "assets";
inline const std::filesystem::path TABLES = ASSETS / "Project" / "GameJson";

// The game's own component types the templates name. The lint runs without the game, so these
// entries are skipped when the templates are parsed; any other unknown type is a fault.
inline const std::set<std::string> GAME_COMPONENT_TYPES = {"Player", "EnemyCommon", "EffectBehaviour", "HitText",
                                                             "BattleViewComponent", "BossPanel", "UIBackgroundItem", "RawImageWidget",
                                                             "MainViewComponent", "Level_item", "PropertyItem",
                                                             "SliderControl", "SpriteResComponent", "MainViewPlaneRotate", "MenuHeroOnPage",
                                                             "ResultViewComponent", "ContinueViewComponent", "CountDownComponent", "GoldCountUp",
                                                             "TipViewComponent", "Loading", "SliderButton", "ButtonWarp", "UIButtonWithMultiple", "UIEventHandlerWithMultiple", "UIImageWithText", "EmptyImage", "MyMask", "UICenterOnChild", "UICenterOnChildWithPage", "NestedScrollRect",
                                                             "ShortcutButton", "PauseViewComponent", "SettingsViewComponent", "ControlsViewComponent", "BindingSlot", "UIScrollViewNevigation"};

// One template read from an assets folder: its JSON, its parse against the engine's component
// types, and an instance in the current world.
class ShippedTemplate {
public:
    // Reads, parses and instantiates `key` from `assetsRoot`; `problem` says why when it fails.
    ShippedTemplate(const engine::ComponentRegistry& registry, const std::filesystem::path& assetsRoot,
                    const std::string& key);

    bool ok() const { return _problem.empty(); }
    const std::string& problem() const { return _problem; }
    const nlohmann::json& json() const { return _json; }
    engine::GameObject* root() const { return _root; }
    // The skeleton of the root's SkeletonAnimation; null without one.
    const engine::SkeletonData* skeleton() const;

    // The component entry of type `type` on the root, or null.
    const nlohmann::json* RootComponent(const std::string& type) const;
    // Component types named anywhere in the file that no registry knows of.
    std::set<std::string> UnknownTypes(const engine::ComponentRegistry& registry) const;

private:
    std::string _problem;
    nlohmann::json _json;
    std::unique_ptr<const engine::Prefab> _prefab;
    engine::GameObject* _root = nullptr;
};

}  // namespace content
