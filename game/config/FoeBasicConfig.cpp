/*
 * Copies one foe row into typed fields, turning size and speed-independent flags into the forms
 * the game uses.
 */
#include "game/config/FoeBasicConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void FoeBasicConfig::initialize(int key) {
    const FoeBasicStruct& row = RowById(GameJson::FoeJson, key);
    category = row.category;
    target = row.target;
    className = row.foeclass;
    character = row.character;
    // The row's own ID is passed, not key, because the fallback to the first row can make them
    // differ.
    size = SizeFromHundredths(row.size, "FoeBasic", row.ID);
    health = row.health;
    attack = row.attack;
    defense = row.defense;
    ignoreContactFoe = IsFlagSet(row.ignoreContactFoe);
    unstunned = IsFlagSet(row.unstunned);
    unhitback = IsFlagSet(row.unhitback);
    unhitfly = IsFlagSet(row.unhitfly);
    // Made from the numbers just copied; changing category or character later does not update
    // these strings.
    categoryString = std::to_string(category);
    characterString = std::to_string(character);
}

}  // namespace flankfist
