#pragma once

#include <array>
#include <string>
#include <string_view>

namespace flankfist {

// The fifteen configuration tables, in the order the loader requests them. The loading screen,
// the loader and the table checker all walk this list; a new table goes here and in
// TableFormats.h, GameJson.h and GameJson.cpp together.
inline constexpr std::array<std::string_view, 15> TABLE_NAMES = {
    "Language", "Chapter", "Hero", "Wave", "Group", "FoeBasic", "FoeMove", "FoeAttack",
    "FoeSkeleton", "FoeRage", "WeaponMeleeConfig", "UpgradeHP", "UpgradeAck", "UpgradeDef", "LvReward",
};

inline constexpr std::string_view TABLE_KEY_PREFIX = "Assets.Project.GameJson.";

// "Chapter" -> "Assets.Project.GameJson.Chapter.json"
inline std::string TableKey(std::string_view name) {
    return std::string(TABLE_KEY_PREFIX) + std::string(name) + ".json";
}

}  // namespace flankfist
