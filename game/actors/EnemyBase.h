#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "game/actors/ActorBase.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/config/FoeAttackConfig.h"
#include "game/data/FoeData.h"
#include "game/data/HealthObject.h"
#include "game/fsm/EnemyState.h"
#include "game/fsm/IFsm.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Vextor::Framework::Fsm {
class FsmBase;
class FsmManager;
}

namespace flankfist {

class FoeTell;

// One foe on stage. It owns the foe's machine (nine states), shares the foe's runtime data with
// the wave that released it, shows the health bar and keeps the timers its states share. Its
// states read and drive it through the public operations below; EnemyCommon is the concrete foe
// every template carries.
//
// Facing: CurFoeData->direction (+1 came in from the left and walks right, -1 the reverse) is
// fixed at spawn; "in front" always means further along that direction, whatever way the art is
// turned (resetDirection turns only the art towards the hero).
//
// Lifetime: made by EnemyManager from a template, destroyed with its scene object. Destroying the
// object runs Destroy(), which removes the machine from the registry. Main thread only.
class EnemyBase : public ActorBase {
public:
    using EnemyState = Vextor::Framework::Fsm::EnemyState;

    // Foe characters whose art has one death animation ("dead") instead of two.
    static const std::set<int> SingleDeadAnimeList;

    EnemyBase();
    ~EnemyBase() override;

    // Rebuilds the foe around `foeData` and starts its machine (which moves on to walking at once).
    virtual void Init(std::shared_ptr<FoeData> foeData);
    // Called by EnemyHold on entry. Does nothing here.
    virtual void OnEnterState();
    virtual void SetFsmKey(const std::string& key);
    virtual const std::string& GetFsmKey() const;
    // Asks for a switch; does nothing here (EnemyCommon gates it).
    virtual void SetEnemyState(EnemyState state);
    // Length of the switch-gate delay that follows the switch just made.
    virtual void SetDelayTime(float seconds) = 0;
    // dir >= 0 shows the art unmirrored, else mirrored.
    virtual void SetEnemyDir(float dir);
    // Switches the machine to the state for enemyState (None and Skill do nothing).
    virtual void ChangeSkillState();
    // Removes the foe's machine from the registry; harmless when it is gone already.
    virtual void Destroy();
    // Updates the bar by the signed change `atk`; does nothing here (EnemyCommon shows it).
    virtual void BeingHurt(double atk);
    virtual std::string hurtAnime() const { return "hurt"; }
    virtual std::string deadAnime() const;
    virtual std::string stunAnime() const { return "stun"; }
    virtual std::string hitbackAnime() const { return "hitback"; }
    virtual std::string hitflyAnime() const { return "hitfly1"; }
    virtual std::string hitflyOverAnime() const { return "hitfly2"; }
    virtual std::string ragePrepareAnime() const { return "rage"; }
    // The foe's reaction to a worked-out blow: counter-attack, death, flinch or nothing.
    virtual void triggerHurt(const HealthObject& healthObject);
    // `target` is in front and within `offset` beyond the two half footprints; 0.28 closer is
    // needed when the target is the hero with its back to this foe.
    virtual bool nearbyTarget(const ActorBase& target, float offset) const;
    bool hasShield() const { return false; }
    bool canAttack() const { return !hasShield(); }
    // Turns the art towards the current hero; the travel direction stays.
    virtual void resetDirection();
    // The attack's own animation name, else the generated one (reloadAtkAniName).
    virtual std::string attackAnime(const FoeAttackConfig& attackConfig) const;

    // The blow first goes through ActorBase; a blow that hurts then gets the foe's reaction.
    HealthObject changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam, bool triggerAnime,
                              bool triggerSound) override;

    // The rage-aware forms of the names above ("rage_" in front while raging).
    std::string getHurtAnime() const { return RageName(hurtAnime()); }
    std::string getStunAnime() const { return RageName(stunAnime()); }
    std::string getHitbackAnime() const { return RageName(hitbackAnime()); }
    std::string getHitflyAnime() const { return RageName(hitflyAnime()); }
    std::string getHitflyOverAnime() const { return RageName(hitflyOverAnime()); }
    std::string getRagePrepareAnime() const { return RageName(ragePrepareAnime()); }
    std::string getAttackAnime(const FoeAttackConfig& attackConfig) const {
        return RageName(attackAnime(attackConfig));
    }
    // Starts the (rage-aware) "hold" loop; returns its duration.
    float playHoldAnime();
    // Picks the next generated attack name into atkAniName.
    void reloadAtkAniName();

    // Local scale (scale, 1, 1), mirrored onto the health bar.
    void SetDirection(float scale);
    bool isFrontTarget(const ActorBase& unit) const;
    // The hero strictly in front and within the current attack's reach beyond both footprints.
    bool inAttackRange(const ActorBase& hero) const;
    // Walks `speed` along the art's facing, stopping at contact with `target`.
    void updateMove(float speed, const ActorBase& target, float dt);
    void updateMoveDistance(float distance, const ActorBase& target, float dt);
    // `newX` limited so that the foe stops at contact with `target`.
    float getTargetX(float newX, const ActorBase& target) const;

    float currentAttackDelay() const { return _currentAttackDelay; }
    void updateAttackDelay(float dt) { _currentAttackDelay += dt; }
    void resetAttackDelay() { _currentAttackDelay = 0.0f; }
    float currentMoveDelay() const { return _currentMoveDelay; }
    void updateMoveDelay(float dt) { _currentMoveDelay += dt; }
    void resetMoveDelay() { _currentMoveDelay = 0.0f; }

    // Entry points of the three reaction states; their strength is set first through
    // addNegativeTimeAndSpeed.
    void enterHitBackState() { SetEnemyState(EnemyState::HitBack); }
    void enterHitFlyState() { SetEnemyState(EnemyState::HitFly); }
    void enterStunState();
    void addNegativeTimeAndSpeed(float time, float speed);

    // The switch gate: a switch asked for while it is closed only records enemyState.
    bool CanNextState() const { return _canTrrigerNext; }
    // The foe's machine while the registry holds it; null before Init and after Destroy.
    Vextor::Framework::Fsm::IFsm<EnemyBase>* fsm() const;
    // The machine's current state, or null.
    Vextor::Framework::Fsm::FsmState<EnemyBase>* currentState() const;
    // The current state is EnemyAttack or ComboEnemyAttack.
    bool IsAttacking() const;
    // Attacking, and the current attack's strike is still to come (the wind-up a player reads).
    bool IsWindingUp() const;
    // Moves on whenever IsWindingUp may have changed: the foe's attack counts each change of its
    // status and of its strike, so a tell that saw this count and no wind-up need not ask again.
    std::uint32_t windUpChanges() const { return _windUpChanges; }
    // Counts one such change and tells the foe's tell, which rests until something it draws from
    // changes.
    void CountWindUpChange();
    // What is drawn over the foe (its wind-up, its place in a crowd); null until attached.
    FoeTell* tell() const { return _tell; }

    EnemyBase* AsFoe() final { return this; }

    // The machine key once set, so trace lines name the foe as the registry does.
    std::string traceKey() const override;

    // The current hero as the foes see it; null before its template has loaded. Inline: every
    // waiting foe asks it every frame.
    static ActorBase* CurrentHero() { return PlayerManager::Instance().CurPlayer(); }

    EnemyState enemyState = EnemyState::Hold;
    std::shared_ptr<FoeData> CurFoeData;
    // Health bar, wired by the template (any may be null).
    engine::SpriteRenderer* HpBg = nullptr;
    engine::SpriteRenderer* HpSprit = nullptr;
    engine::TextRenderer* hpTxt = nullptr;
    engine::GameObject* HpParent = nullptr;
    float Hp = 0.0f;
    float _curHp = 0.0f;
    bool checkResetDirection = true;
    int currentAtkIndex = 1;
    int atkMax = 0;
    std::string atkAniName;

protected:
    void OnDestroy() override;

    void SetEnemyData(std::shared_ptr<FoeData> foeData);
    void SetGateOpen(bool open) { _canTrrigerNext = open; }
    // Takes the name by value: the callers' names are fresh strings, moved through.
    std::string RageName(std::string name) const;

private:
    friend class FoeTell;

    // Unsubscribes from the health changes of CurFoeData.
    void ForgetHealth();

    std::string _fsmKey;
    Vextor::Framework::Fsm::IFsm<EnemyBase>* _fsm = nullptr;
    const Vextor::Framework::Fsm::FsmBase* _machine = nullptr;  // _fsm as the registry holds it
    // The registry's version when _machine was last found under _fsmKey (see fsm()); versions
    // never repeat across registries and start at 1, so 0 is none.
    mutable std::uint64_t _checkedVersion = 0;
    bool _canTrrigerNext = true;
    float _currentAttackDelay = 0.0f;
    float _currentMoveDelay = 0.0f;
    float _currentResetDirectionDelay = 0.0f;
    std::uint32_t _windUpChanges = 0;
    // Subscribed to CurFoeData's health changes: a fall or a rise is told to the registry's spots.
    engine::Signal<double>::Handle _healthHandle = 0;
    bool _liveSeen = false;  // active() as last told
    FoeTell* _tell = nullptr;  // set by FoeTell::Attach; the tell lives on this foe's own object
};

}  // namespace flankfist
