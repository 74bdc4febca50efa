/*
 * Maps a weapon's rank to its display name, guarding the table index at both ends, and singles out
 * the high ranks.
 */
#include "game/config/WeaponConfig.h"

#include "game/config/EduWeapon.h"

namespace flankfist {

std::string WeaponConfig::getTypeString() const {
    if (type < 0 || type >= static_cast<int>(EduWeapon::StageNames.size())) return {};
    return std::string(EduWeapon::StageNames[static_cast<std::size_t>(type)]);
}

bool WeaponConfig::highRank() const { return type == 2 || type == 4 || type == 6 || type == 8; }

}  // namespace flankfist
