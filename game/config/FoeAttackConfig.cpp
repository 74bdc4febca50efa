/*
 * Fills one attack record from one of two tables, chosen by the rage flag, converting the table's
 * numbers to float.
 */
#include "game/config/FoeAttackConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void FoeAttackConfig::initialize(int id, bool isRage) {
    if (isRage) {
        const FoeRageStruct& row = RowById(GameJson::FoeRageJson, id);
        atkName = row.attack_atkName;
        damageRange = static_cast<float>(row.attack_range);
        speed = Hundredths(row.attack_speed);
        // Dash, warning, hold and move times are not touched on this path, so a rage entry holds
        // its defaults only when initialize runs on a fresh object.
        return;
    }
    const FoeAttackStruct& row = RowById(GameJson::FoeAttackJson, id);
    damageRange = static_cast<float>(row.range);
    atkName = row.atkName;
    speed = Hundredths(row.speed);
    dash = static_cast<float>(row.dash);
    dashSpeed = static_cast<float>(row.dashSpeed);
    dashTime = static_cast<float>(row.dashTime);
    warningTime = static_cast<float>(row.warningTime);
    holdTime = row.holdTime;
    moveTime = static_cast<float>(row.moveTime);
}

}  // namespace flankfist
