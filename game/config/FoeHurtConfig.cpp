/*
 * Reads a single flag from the foe's basic row and stores it as a bool.
 */
#include "game/config/FoeHurtConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void FoeHurtConfig::initialize(int key) {
    ignoreAttack = IsFlagSet(RowById(GameJson::FoeJson, key).hurt_ignoreAttack);
}

}  // namespace flankfist
