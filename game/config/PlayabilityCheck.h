#pragma once

#include "game/config/TableIssue.h"
#include "game/config/TableRows.h"

#include <vector>

namespace flankfist {

// The fifteen tables as the playability check sees them; a null table was not loaded (missing or
// outside its format, reported elsewhere), and the checks that need it are skipped.
struct PlayableTables {
    const std::vector<LanguageStruct>* language = nullptr;
    const std::vector<ChapterStruct>* chapter = nullptr;
    const std::vector<HeroStruct>* hero = nullptr;
    const std::vector<WaveStruct>* wave = nullptr;
    const std::vector<GroupStruct>* group = nullptr;
    const std::vector<FoeBasicStruct>* foeBasic = nullptr;
    const std::vector<FoeMoveStruct>* foeMove = nullptr;
    const std::vector<FoeAttackStruct>* foeAttack = nullptr;
    const std::vector<FoeSkeletonStruct>* foeSkeleton = nullptr;
    const std::vector<FoeRageStruct>* foeRage = nullptr;
    const std::vector<WeaponMeleeConfigStruct>* weapon = nullptr;
    const std::vector<UpgradeHPStruct>* upgradeHp = nullptr;
    const std::vector<UpgradeAckStruct>* upgradeAck = nullptr;
    const std::vector<UpgradeDefStruct>* upgradeDef = nullptr;
    const std::vector<LvRewardStruct>* reward = nullptr;
};

// Limits of the tables the game can play; docs/TABLES.md lists the same numbers.
namespace playable {
// The longest wait a table may ask for, in seconds: group intervals, wave attackTime, foe cooldowns.
inline constexpr double MAX_WAIT_SECONDS = 600;
// Foe speeds in hundredths of a world unit per second (the stage is 1080 wide).
inline constexpr double MAX_FOE_SPEED = 100000;
// The backdrops tools/uigen/backdrops.py draws (its THEMES); change them together.
inline constexpr int FIRST_BACKDROP = 1;
inline constexpr int LAST_BACKDROP = 5;
}  // namespace playable

// What would make a battle impossible or endless: an empty table, a stage, wave or group that
// leads nowhere or releases no foe, a foe that cannot walk to the hero, a wait that is negative,
// not finite or beyond MAX_WAIT_SECONDS, a backdrop the game does not have, more chapters,
// stages or upgrade levels than the saved progress can hold. The
// table checker reports these with its other findings; the loader refuses tables that have any.
std::vector<TableIssue> CheckPlayability(const PlayableTables& tables);

}  // namespace flankfist
