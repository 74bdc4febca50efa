#pragma once

#include <map>

#include "game/config/HeroConfig.h"
#include "game/data/HealthData.h"

namespace flankfist {

// The hero's runtime combat data: its health model plus its configuration, per-battle tallies
// and the switches of hero abilities. Made once with the hero actor and reset, never remade,
// when the hero's values are applied again, on revive and before a new battle.
//
// The hero's own attack and defence in the health model stay at 2: its blows use the combat
// values the hero manager works out (PlayerVo), and its defence against foes is always 2.
// Apart from hasBack, comboCount, triggerHurtCount and the health itself, nothing in the game
// changes these values after a reset; they are the slots hero abilities use. Main thread only.
class HeroData final : public HealthData {
public:
    static constexpr float stepbackRate = 1.536F;

    explicit HeroData(HeroConfig config);

    // A fresh start: health and maximum health `hp`, tallies and ability switches cleared, full
    // health (changeHealthEvent raised). skill, skillCount, energy, level, exp and the addition
    // maps are kept.
    void reset(double hp);
    // The lighter reset: new maximum health and ability switches cleared; health is not refilled.
    void resetBase(double hp);
    void resetCombo() { _comboCount = 0; }
    void triggerStatHurtCount() { ++_triggerHurtCount; }

    bool benumb() const override { return _benumbBook; }
    double reduceDamage() const override { return 0; }

    bool canUseSkill() const { return _skill && _skillCount > 0; }

    const HeroConfig& config() const { return _config; }
    bool endlessStage() const { return _endlessStage; }
    const std::map<int, double>& weaponAdditions() const { return _weaponAdditions; }
    const std::map<int, double>& bookAdditions() const { return _bookAdditions; }
    const std::map<int, int>& bookAdsCounts() const { return _bookAdsCounts; }
    float attackRate() const { return _attackRate; }
    bool midas() const { return _midas; }
    void setMidas(bool value) { _midas = value; }
    bool skill() const { return _skill; }
    int skillCount() const { return _skillCount; }
    bool benumbBook() const { return _benumbBook; }
    void setBenumbBook(bool value) { _benumbBook = value; }
    bool hasBack() const { return _hasBack; }
    void setHasBack(bool value) { _hasBack = value; }
    bool hasChargeAttack() const { return _hasChargeAttack; }
    void setHasChargeAttack(bool value) { _hasChargeAttack = value; }
    float backMoveRate() const { return _backMoveRate; }
    void setBackMoveRate(float value) { _backMoveRate = value; }
    float backAtkRate() const { return _backAtkRate; }
    void setBackAtkRate(float value) { _backAtkRate = value; }
    double vampirePowerupRate() const { return _vampirePowerupRate; }
    float invinciblePowerupTime() const { return _invinciblePowerupTime; }
    float energy() const { return _energy; }
    int originLevel() const { return _originLevel; }
    int originExp() const { return _originExp; }
    int level() const { return _level; }
    int exp() const { return _exp; }
    int comboCount() const { return _comboCount; }
    double totalEnemyHealth() const { return _totalEnemyHealth; }
    int vampireAttackCount() const { return _vampireAttackCount; }
    int triggerVampireCount() const { return _triggerVampireCount; }
    void setTriggerVampireCount(int value) { _triggerVampireCount = value; }
    double midasGoldCount() const { return _midasGoldCount; }
    void setMidasGoldCount(double value) { _midasGoldCount = value; }
    int triggerHurtCount() const { return _triggerHurtCount; }

    static constexpr const char* additionKey = "addition";

private:
    void resetAbilities();

    HeroConfig _config;
    bool _endlessStage = false;
    std::map<int, double> _weaponAdditions;
    std::map<int, double> _bookAdditions;
    std::map<int, int> _bookAdsCounts;
    float _attackRate = 0;
    bool _midas = false;
    bool _skill = false;
    int _skillCount = 0;
    bool _benumbBook = false;
    bool _hasBack = false;
    bool _hasChargeAttack = false;
    float _backMoveRate = 0;
    float _backAtkRate = 0;
    double _vampirePowerupRate = 0;
    float _invinciblePowerupTime = 0;
    float _energy = 0;
    int _originLevel = 0;
    int _originExp = 0;
    int _level = 0;
    int _exp = 0;
    int _comboCount = 0;
    double _totalEnemyHealth = 0;
    int _vampireAttackCount = 0;
    int _triggerVampireCount = 0;
    double _midasGoldCount = 0;
    int _triggerHurtCount = 0;
};

}  // namespace flankfist
