/*
 * Decides whether a foe has a counter-attack and, if so, lets the count part read its own two
 * values from the same row.
 */
#include "game/config/FoeCounterConfig.h"

#include "game/config/GameJson.h"
#include "game/config/Mathd.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void FoeCounterCountConfig::initialize(int key) {
    const FoeBasicStruct& row = RowById(GameJson::FoeJson, key);
    count = TruncateToInt(row.counter_count);
    attack = TruncateToInt(row.counter_attack);
}

void FoeCounterConfig::initialize(int key) {
    const FoeBasicStruct& row = RowById(GameJson::FoeJson, key);
    option = static_cast<int>(FoeCounterOption::None);
    count.reset();
    // One positive value is enough: a count of 0 with an attack of 2 still creates the count part.
    if (Mathd::isZero(row.counter_count) && Mathd::isZero(row.counter_attack)) return;
    count.emplace().initialize(key);
    option |= static_cast<int>(FoeCounterOption::Count);
}

}  // namespace flankfist
