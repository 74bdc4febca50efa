/*
 * Fills the melee numbers from a loose key map, each key falling back to 0 by itself, so a second
 * initialize keeps no earlier value.
 */
#include "game/config/WeaponMeleeConfig.h"

#include "game/config/DictionaryConvert.h"

namespace flankfist {

void WeaponMeleeConfig::initialize(const LooseMapRef& parameters) {
    moveSpeed = DictionaryConvert::floatValue(parameters, "moveSpeed", 0.0f);
    moveGap = DictionaryConvert::floatValue(parameters, "moveGap", 0.0f);
    attackStrength = DictionaryConvert::floatValue(parameters, "attackStrength", 0.0f);
    range = DictionaryConvert::floatValue(parameters, "range", 0.0f);
}

}  // namespace flankfist
