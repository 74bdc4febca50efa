#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/actors/PlayerBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace flankfist {

// The concrete hero. Turns a command into a retreat or an attack, picks the foe to strike, lands
// the blow when the wind-up ends, moves itself, the camera and the scrolling background, and
// reacts to damage.
//
// Its own Update runs the input gate and reads the arrow keys every frame, whether or not the
// state-machine registry is paused. Main thread only.
class Player : public PlayerBase {
public:
    // Health bar parent: shown in battle, hidden in the main menu and on death.
    engine::GameObject* HpParent = nullptr;
    // Where the first hit effect is spawned.
    engine::GameObject* effectPos = nullptr;

    void SetDelayTime(float seconds) override { _delayTime = seconds; }
    // Ignored while dead. With the gate open the machine switches at once and the gate closes;
    // with it closed only curState changes (so a pending Hurt cancels the blow of the wind-up).
    void SetPlayerState(State state) override;
    void SetPlayerFace(int dir) override;
    // Bar fill and text from the hero data's health (the argument is not used).
    void SetPlayerHp(float atk) override;
    void BeingHurt(float atk) override;
    // Once only: dead, and straight into the death state whatever the gate says.
    void Death() override;
    void Revive() override;
    void Resert() override;
    void AtkEnemy() override;
    void AtkMove(float num) override;
    void SetBackPosX(float posX) override;

    // Main-menu pose: (0, 7 + uiHeight / 2436), bar hidden.
    void InMainPos();
    // Battle position: the origin, bar shown.
    void InBattlePos();

    // Damage shows on the bar and leads to the hurt or death state; heals only change health.
    HealthObject changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam, bool triggerAnime,
                              bool triggerSound) override;

    static constexpr float TARGET_HEIGHT_TOLERANCE = 0.5f;
    // The nearest live foe on each side of the hero within 0.5 units of its height, found in one
    // pass over the foe registry; ties go to the first in the registry's order, and a foe level
    // with the hero stands on both sides. Null for a side with none.
    struct FrontTargets {
        EnemyBase* right = nullptr;
        EnemyBase* left = nullptr;
        // The side opposite to the sign of `d`: right for d < 0, left otherwise.
        EnemyBase* Of(int d) const { return d < 0 ? right : left; }
    };
    FrontTargets FindFrontTargets() const;
    // FindFrontTargets().Of(d): d = -1 searches right of the hero, +1 left of it.
    EnemyBase* findFrontTarget(int d) const { return FindFrontTargets().Of(d); }
    // Target ← the nearest foe in front when it is within PlayerVo.AtkRange, else none.
    void findEnemy();
    // The target a command facing that way would choose (findEnemy without keeping it).
    EnemyBase* ChooseTarget(bool faceRight) const;
    // The foe a command towards `dir` (-1 left, +1 right) given now would strike, if nothing but
    // the hero moved until the blow: the target the command would choose, followed through the
    // wind-up's closing-in frame by frame at this frame's time step, then the blow's own reach
    // test. Null for a retreat, no target, or a blow that would fall short. The input gate is not
    // asked: this is about reach, not about whether a command is taken right now.
    EnemyBase* StrikeWouldLand(int dir) const { return StrikeWouldLand(dir, FindFrontTargets()); }
    // The same with the front targets of this frame already found, so that asking for both sides
    // scans the foes once.
    EnemyBase* StrikeWouldLand(int dir, const FrontTargets& fronts) const;
    // A command towards `dir` is a retreat: foes only on the side away from the tap, none on the
    // tapped side, and the tap is against the hero's facing.
    bool IsBack(int dir) const { return IsBack(dir, FindFrontTargets()); }
    // Whether `target` is within `range` beyond the two half footprints in front of the hero (a
    // target behind counts as in range); never when more than 10 units apart in height.
    bool inAttackRange(const ActorBase& target, float range) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // `front` when it is within PlayerVo.AtkRange of the hero, else null.
    EnemyBase* WithinAttackRange(EnemyBase* front) const;
    bool IsBack(int dir, const FrontTargets& fronts) const;
    void SetHpBarShown(bool shown);
    // "BG_VIEW_MVOE" with `distance` as a fraction of the visible width.
    void SendBackgroundMove(float distance);
    void MoveCameraToNode();

    float _delayTime = 0;
    float _curDelayTime = 0;
};

}  // namespace flankfist
