#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/config/ChapterStageConfig.h"
#include "game/config/FoeConfig.h"
#include "game/config/MultiplyObjectByDouble.h"
#include "game/data/FoeAttackSkillObject.h"
#include "game/data/FoeCounterData.h"
#include "game/data/HealthData.h"

namespace flankfist {

class WaveData;

// The runtime data of one foe on the stage: its health model scaled by the stage, its side, its
// attack cooldowns, the attack it performs next and its counter-attack count. Made by the group
// that releases the foe, before the foe's actor exists; shared by the wave (until the foe is dead)
// and the actor. Main thread only.
class FoeData final : public HealthData {
public:
    // `config` is this foe's own; `scale` is its side: +1 enters at the left edge and walks right,
    // -1 enters at the right edge and walks left.
    // A foe without a stage (stageConfig null) keeps its table values unscaled.
    FoeData(FoeConfig foeConfig, std::shared_ptr<const ChapterStageConfig> stageConfig, std::weak_ptr<WaveData> wave,
            float scale);

    using HealthData::setAttack;

    bool benumb() const override { return false; }
    double reduceDamage() const override { return 0; }

    // The current movement: the rage variant while raging.
    const FoeMoveConfig& moveConfig() const;
    const FoeDeathConfig& deathConfig() const { return config.death; }
    const FoeSkeletonConfig& skeletonConfig() const { return config.skeleton; }
    // The attack-skill object of the current attackType.
    FoeAttackSkillObject& atkSkillObj();

    // Makes `type` the attack performed next, choosing its attack `index` (see
    // FoeAttackSkillObject::setNextIndex); the object for `type` is made on first use.
    void setAttack(FoeAttackType type, int index);
    // After an attack: a counter-attack returns to the normal attack and clears the count.
    void resetAttack();
    // Each blow takes the next cooldown from the list; the last one repeats.
    void addCooldownIndex();
    void increaseStage();
    void decreaseStage();
    // Stores `rate` under `key` (replacing an earlier one) and sets attack to the base attack
    // times every stored rate.
    void changeAttackRate(const std::string& key, double rate);
    void startRage();
    void stopRage();
    bool checkCanDodge() const { return false; }
    void triggerDodge() {}

    int id;
    FoeConfig config;
    std::shared_ptr<const ChapterStageConfig> chapterStageConfig;
    // The wave that released the foe; empty once the level controller has dropped that wave.
    std::weak_ptr<WaveData> waveData;
    float direction;
    int cooldownIndex = 0;
    double shield = 0;
    double maxShield = 0;
    FoeShieldType shieldType = FoeShieldType::None;
    bool ingoreFrontFoe = false;
    int target = 0;
    float cooldown = 0;            // seconds, the current attack cooldown
    float negativeEffectTime = 0;  // seconds of a knock-back, launch or stun
    float negativeSpeed = 1;       // slide speed of those reactions
    MultiplyObjectByDouble attackObj;
    FoeCounterData counter;
    FoeAttackType attackType = FoeAttackType::None;
    std::map<FoeAttackType, std::unique_ptr<FoeAttackSkillObject>> attackSkillObjs;
    bool isRage = false;

private:
    void pickCooldown();
};

}  // namespace flankfist
