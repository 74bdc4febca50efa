/*
 * Derives a foe's shield amount and kind from its basic row.
 */
#include "game/config/FoeShieldConfig.h"

#include "game/config/GameJson.h"
#include "game/config/Mathd.h"
#include "game/config/TableLookup.h"

namespace flankfist {

void FoeShieldConfig::initialize(int key) {
    const FoeBasicStruct& row = RowById(GameJson::FoeJson, key);
    id = key;
    count = row.shield_count;
    type = FoeShieldType::None;
    // The amount is stored even without a shield, so type, not count, tells whether one exists.
    if (Mathd::isZero(count)) return;
    type = row.shield_type == "count" ? FoeShieldType::Count : FoeShieldType::Health;
}

}  // namespace flankfist
