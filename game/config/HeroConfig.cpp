/*
 * Copies one row of the hero table into the config, keeping health and attack in double precision
 * and narrowing the other fractional values to float.
 */
#include "game/config/HeroConfig.h"

#include "game/config/GameJson.h"
#include "game/config/TableLookup.h"
#include "game/config/ValueScaling.h"

namespace flankfist {

void HeroConfig::initialize(int HeroID) {
    // Ids count from 1 and rows from 0; an id below 1 is sent past the end.
    const std::size_t position = HeroID >= 1 ? static_cast<std::size_t>(HeroID - 1) : GameJson::HeroJson.size();
    const HeroStruct& row = RowAt(GameJson::HeroJson, position);
    size = SizeFromHundredths(row.Size, "Hero", row.ID);
    health = row.Health;
    attack = row.Attack;
    attackRange = static_cast<float>(row.AttackRange);
    skillEnergy = static_cast<float>(row.SkillEnergy);
    bloodyAttack = static_cast<float>(row.bloodyAttack);
    criticalAttackCount = row.CriticalAttackCount;
    vampireRate = static_cast<float>(row.vampireRate);
    vampireHealth = static_cast<float>(row.vampireHealth);
    // Taken from the row, not from HeroID, so it names the row really used.
    id = row.ID;
    vampireAttackCount = row.vampireAttackCount;
}

}  // namespace flankfist
