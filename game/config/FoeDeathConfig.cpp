/*
 * Reads a single value, the health share, from the foe's basic row.
 */
#include "game/config/FoeDeathConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"

namespace flankfist {

void FoeDeathConfig::initialize(int key) {
    heathRate = static_cast<float>(RowById(GameJson::FoeJson, key).death_health);
}

}  // namespace flankfist
