#pragma once

#include <memory>
#include <string>

#include "engine/core/ComponentRef.h"
#include "game/actors/ActorBase.h"
#include "game/actors/PlayerVo.h"
#include "game/data/HeroData.h"
#include "game/fsm/IFsm.h"
#include "game/fsm/State.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace flankfist {

class EnemyBase;

// The hero as its states see it: its machine, the input gate that decides when a new command may
// start, the current target, the combat values, the combo counter and the health bar. Player is
// the concrete hero. Main thread only.
class PlayerBase : public ActorBase {
public:
    using State = Vextor::Framework::Fsm::State;

    // The state the hero has been asked to be in (the machine may lag behind while the gate is
    // closed).
    State curState = State::Hold;
    engine::SpriteRenderer* HpBg = nullptr;
    engine::SpriteRenderer* HpSprite = nullptr;
    engine::TextRenderer* HpTxt = nullptr;
    // The hero's runtime data; its health model is the hero's unitData. Made by Init.
    std::unique_ptr<HeroData> heroData;

    ~PlayerBase() override;

    // (Re)builds the hero data and the hero's machine (Hold, Attack, Back, Hurt, Death) under the
    // machine key, starts it in Hold and activates the hero.
    virtual void Init();
    virtual void SetFsmKey(std::string key) { _fsmKey = std::move(key); }
    // Keeps `vo`, completed from the hero row (attack range replaced, attack and health added),
    // and resets the hero to full health with it.
    virtual void SetPlayerData(const PlayerVo& vo);
    virtual void SetPlayerState(State /*state*/) {}
    // Length of the input-gate delay the entered state asks for.
    virtual void SetDelayTime(float seconds) = 0;
    // dir >= 0 faces right (scale x 1), dir < 0 faces left (scale x -1).
    virtual void SetPlayerFace(int dir);
    virtual void SetAnimDir(int dir) { _animDir = dir; }
    virtual void SetBackPosX(float /*posX*/) {}
    virtual void SetPlayerHp(float /*atk*/) {}
    virtual void BeingHurt(float /*atk*/) {}
    virtual void Death() {}
    virtual void Revive() {}
    virtual void AtkMove(float /*num*/) {}
    virtual void AtkEnemy() {}
    // Switches the machine to the state curState names; Change, Charge and Skill do nothing.
    virtual void ChangeSkillState();
    // Destroys the hero's machine (if registered) and deactivates the hero.
    virtual void Destroy();
    virtual void Resert() {}

    bool CanNextState() const { return _canTrrigerNext; }
    // The foe the current attack aims at; null when none, or once that foe's object is gone.
    EnemyBase* Target() const;
    bool IsFaceRight() const { return _isFaceRight; }
    bool IsDead() const { return _isDead; }
    int AnimDir() const { return _animDir; }
    const PlayerVo& CurPlayerVo() const { return _curPlayerVo; }
    const std::string& FsmKey() const { return _fsmKey; }
    // The hero's machine; null before Init, after Destroy, and when the registry no longer holds
    // it (a registry shut down or replaced frees it behind the hero's back).
    Vextor::Framework::Fsm::IFsm<PlayerBase>* fsm() const;
    // Combo length of the running attack cycle (PlayerVo.AtkMax from the last attack; 6 before).
    int MaxAtk() const { return _maxAtk; }
    void SetMaxAtk(int maxAtk) { _maxAtk = maxAtk; }
    // Number of the next combo animation, 1-based; never reset.
    int CurAtkId() const { return _curAtkId; }
    void SetCurAtkId(int id) { _curAtkId = id; }
    // The position the movement operations keep; the camera follows its x.
    engine::Vec2 LogicalNode() const { return _node; }

    std::string traceKey() const override { return _fsmKey; }

protected:
    PlayerBase() = default;

    void SetTarget(EnemyBase* target);
    // Removes the hero's own machine from the registry (a machine another owner registered under
    // the same key is left alone).
    void DestroyMachine();

    std::string _fsmKey;
    Vextor::Framework::Fsm::IFsm<PlayerBase>* _fsm = nullptr;
    bool _canTrrigerNext = true;
    engine::Vec2 _node{};
    PlayerVo _curPlayerVo;
    int _animDir = 1;
    bool _isFaceRight = true;
    float _hp = 0;
    float _curHp = 0;
    bool _isDead = false;
    int _maxAtk = 6;
    int _curAtkId = 1;

private:
    engine::ComponentRef<EnemyBase> _target;
};

}  // namespace flankfist
