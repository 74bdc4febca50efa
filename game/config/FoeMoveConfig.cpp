/*
 * Fills a movement record from the normal or the rage table; both branches set the same five
 * fields, so nothing from an earlier call remains.
 */
#include "game/config/FoeMoveConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void FoeMoveConfig::initialize(int id, bool isRage) {
    if (isRage) {
        const FoeRageStruct& row = RowById(GameJson::FoeRageJson, id);
        range = Hundredths(row.move_range);
        attackRange = Hundredths(row.move_attackRange);
        gap = Hundredths(row.move_gap);
        speed = Hundredths(row.move_speed);
        cooldown = row.move_cooldown;
    } else {
        const FoeMoveStruct& row = RowById(GameJson::FoeMoveJson, id);
        range = Hundredths(row.range);
        attackRange = Hundredths(row.attackRange);
        gap = Hundredths(row.gap);
        speed = Hundredths(row.speed);
        cooldown = row.cooldown;
    }
    // Placed after both branches because either row may bring an empty list, and code that takes
    // cooldowns in turn needs at least one entry.
    if (cooldown.empty()) cooldown.push_back(0.0);
}

}  // namespace flankfist
