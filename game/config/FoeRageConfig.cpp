/*
 * Copies a foe's rage energy and duration from its rage row, narrowing them to int and float.
 */
#include "game/config/FoeRageConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void FoeRageConfig::initialize(int key) {
    const FoeRageStruct& row = RowById(GameJson::FoeRageJson, key);
    energy = TruncateToInt(row.energy);
    duration = static_cast<float>(row.duration);
}

}  // namespace flankfist
