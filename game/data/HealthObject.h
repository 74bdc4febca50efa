#pragma once

#include <string>

namespace flankfist {

class CombatUnit;
class HealthData;

// One blow or heal: who acts on whom with what requested change, and, once changeHealth has run,
// what it really does after the target's defence. The actor layer builds one per blow, works it out
// with changeHealth, applies it with the target's HealthData::changeHealth and then reacts to it;
// nobody keeps it afterwards. The two units must outlive the record.
class HealthObject {
public:
    // `change` is signed: negative = damage (minus the attacker's attack), positive = heal.
    // `sourceUnit` may be nullptr (nobody acts).
    HealthObject(CombatUnit* sourceUnit, CombatUnit& targetUnit, double change, int source, int sourceParam,
                 bool triggerAnime, bool triggerSound);

    // Works out realAttack and realChange. Call once, before the record is applied.
    void changeHealth();
    void changeAttack(double delta) { _realAttack += delta; }
    void changeReal(double delta) { _realChange += delta; }

    CombatUnit* sourceUnit() const { return _sourceUnit; }
    CombatUnit& targetUnit() const { return *_targetUnit; }
    HealthData* sourceData() const;
    HealthData* targetData() const;
    double change() const { return _change; }
    int source() const { return _source; }
    int sourceParam() const { return _sourceParam; }
    bool benumb() const { return _benumb; }
    bool critical() const { return _critical; }
    bool isDodging() const { return _isDodging; }
    const std::string& dodgeType() const { return _dodgeType; }
    bool killImmediately() const { return _killImmediately; }
    bool isBackDamage() const { return _isBackDamage; }
    // The damage dealt after defence (negative or 0); 0 for a heal.
    double realAttack() const { return _realAttack; }
    // The change applied to health.
    double realChange() const { return _realChange; }

    bool isHeal() const { return _realChange > 0; }
    bool isHurt() const { return _realChange < 0; }
    bool isDamage() const;

    // Display texts: the ceiling of the value, abbreviated (-12.3 gives "-12", -150000 "-150K").
    std::string realAttackString() const;
    std::string realChangeString() const;

    // Presentation wishes of the blow; whoever shows it may change them.
    bool triggerAnime;
    bool triggerSound;

private:
    CombatUnit* _sourceUnit;
    CombatUnit* _targetUnit;
    double _change;
    int _source;
    int _sourceParam;
    bool _benumb = false;
    bool _critical = false;
    bool _isDodging = false;
    std::string _dodgeType;
    bool _killImmediately = false;
    bool _isBackDamage = false;
    double _realAttack = 0;
    double _realChange = 0;
};

}  // namespace flankfist
