#pragma once

#include "game/actors/EnemyAttack.h"

namespace flankfist {

enum class ComboFoeAttackStatus { None = 0, Attack = 1, Hold = 2, Over = 3 };

// A chain of attacks for foes of category 2: one attack per entry of the attack's "holdTime",
// each followed by a daze ("yun") of that entry's length, the foe turning round between two
// attacks. It does not turn back towards the hero while it charges.
class ComboEnemyAttack : public EnemyAttack {
public:
    ComboFoeAttackStatus skillStatus() const { return _skillStatus; }
    // Assigning Over (when it differs) ends the daze: the next attack, or back to walking.
    void setSkillStatus(ComboFoeAttackStatus status);
    int holdIndex() const { return _holdIndex; }

protected:
    using EnemyAttack::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

    void runHoldAction() override;
    void atkMoveStart() override;
    void atkMoveStop() override;
    void eventAtkTrigger() override;

private:
    void runSkillOverAction();

    int _holdIndex = 0;
    ComboFoeAttackStatus _skillStatus = ComboFoeAttackStatus::None;
};

}  // namespace flankfist
