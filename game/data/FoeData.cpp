/*
 * Builds a foe's runtime numbers from its configuration and the stage's rates, then keeps its
 * attack choice and cooldown in step with its state. The attack objects are created on demand, one
 * per attack type, and attackType selects the current one. Cooldowns come from the current move
 * configuration, so entering or leaving rage picks them afresh. Stage changes and rage changes
 * restart the cooldown list at its first entry.
 */
#include "game/data/FoeData.h"

#include <algorithm>
#include <utility>

namespace flankfist {

// `id` is copied before `foeConfig` is moved from, and `counter` refers to the member `config`,
// not the parameter. Both rely on the declaration order in the class.
FoeData::FoeData(FoeConfig foeConfig, std::shared_ptr<const ChapterStageConfig> stageConfig,
                 std::weak_ptr<WaveData> wave, float scale)
    : id(foeConfig.id),
      config(std::move(foeConfig)),
      chapterStageConfig(std::move(stageConfig)),
      waveData(std::move(wave)),
      direction(scale),
      attackObj(0, MultiplyObjectByDouble::MULTIPLY),
      counter(config.counter) {
    // The stage's rates are single precision; the products are worked out in double.
    const double healthRate = chapterStageConfig ? chapterStageConfig->healthRate : 1.0F;
    const double attackRate = chapterStageConfig ? chapterStageConfig->attackRate : 1.0F;
    const double defenseRate = chapterStageConfig ? chapterStageConfig->defenseRate : 1.0F;

    setBaseHealth(config.basic.health * healthRate);
    setMaxHealth(baseHealth());
    setHealth(maxHealth());
    setBaseAttack(config.basic.attack * attackRate);
    // The initializer list could only give a base of 0, so the object is rebuilt once the scaled
    // base attack is known.
    attackObj = MultiplyObjectByDouble(baseAttack(), MultiplyObjectByDouble::MULTIPLY);
    setAttack(attackObj.result);
    setDefense(config.basic.defense * defenseRate);
    ingoreFrontFoe = config.basic.ignoreContactFoe;
    target = config.basic.target;
    increaseStage();
}

const FoeMoveConfig& FoeData::moveConfig() const { return config.getMoveConfig(id, isRage); }

FoeAttackSkillObject& FoeData::atkSkillObj() {
    auto& slot = attackSkillObjs[attackType];
    if (!slot) {
        // Only reachable before any setAttack of this kind; the default attack then applies.
        slot = std::make_unique<FoeAttackSkillObject>(*this);
        // The foe's own id serves as the index of its default attack, as in increaseStage.
        slot->setNextIndex(id);
    }
    return *slot;
}

void FoeData::setAttack(FoeAttackType type, int index) {
    auto& slot = attackSkillObjs[type];
    if (!slot) slot = std::make_unique<FoeAttackSkillObject>(*this);
    slot->setNextIndex(index);
    attackType = type;
}

void FoeData::resetAttack() {
    if (attackType != FoeAttackType::Counter) return;
    // Switching the type is enough, because the normal attack object keeps the index it was last
    // given.
    attackType = FoeAttackType::Normal;
    counter.currentCount = 0;
}

void FoeData::addCooldownIndex() {
    ++cooldownIndex;
    pickCooldown();
}

void FoeData::increaseStage() {
    setAttack(FoeAttackType::Normal, id);
    if (const FoeShieldConfig* shieldConfig = config.getShieldConfig(id)) {
        shield = shieldConfig->count;
        if (shieldType == FoeShieldType::Health && chapterStageConfig) shield *= chapterStageConfig->healthRate;
        maxShield = shield;
    }
    cooldownIndex = 0;
    pickCooldown();
}

void FoeData::decreaseStage() {
    cooldownIndex = 0;
    pickCooldown();
}

void FoeData::changeAttackRate(const std::string& key, double rate) {
    attackObj.set(key, rate);
    setAttack(attackObj.result);
}

void FoeData::startRage() {
    isRage = true;
    // Each object looks up its unchanged index again, now with isRage set; the flag must change
    // first or the old attacks would be found.
    for (auto& [type, skill] : attackSkillObjs) skill->setNextIndex(skill->nextIndex());
    cooldownIndex = 0;
    pickCooldown();
}

void FoeData::stopRage() {
    isRage = false;
    for (auto& [type, skill] : attackSkillObjs) skill->setNextIndex(skill->nextIndex());
    cooldownIndex = 0;
    pickCooldown();
}

void FoeData::pickCooldown() {
    const auto& list = moveConfig().cooldown;
    if (list.empty()) {
        cooldown = 0;
        return;
    }
    const auto last = static_cast<int>(list.size()) - 1;
    // The index is clamped to the list: with cooldowns {2, 1}, index 0 gives 2, and indices 1 and
    // 5 both give 1.
    cooldown = static_cast<float>(list[static_cast<std::size_t>(std::min(std::max(cooldownIndex, 0), last))]);
}

}  // namespace flankfist
