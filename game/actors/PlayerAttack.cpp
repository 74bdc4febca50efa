/*
 * Plays one combo blow in two phases split by the hero's input gate. OnEnter starts the animation
 * and hands over the wind-up length; while the gate is closed, OnUpdate moves the hero through
 * HeroReach. Once it opens, OnUpdate waits out the rest of the animation and asks PlayerManager
 * for hold.
 */
#include "game/actors/PlayerAttack.h"

#include <cmath>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/HeroReach.h"
#include "game/actors/PlayerManager.h"
#include "game/feedback/AudioManager.h"
#include "game/base/GameRandom.h"

namespace flankfist {

void PlayerAttack::OnEnter(PlayerBase& owner) {
    _player = &owner;
    const PlayerVo& vo = owner.CurPlayerVo();
    owner.SetMaxAtk(vo.AtkMax);
    _curDelay = 0;
    _isFinish = false;

    _currentMoveDelay = 0;
    _animDelay = owner.PlayAnimation("atk" + std::to_string(owner.CurAtkId()), false);
    const auto& swings = AudioManager::HERO_ATTACK_SOUNDS;
    AudioManager::Instance().PlaySound(
        std::string(swings[static_cast<std::size_t>(GameRandom::Range(0, static_cast<int>(swings.size())))]));

    owner.SetDelayTime(vo.AtkDelay);
    // Animation time left after the wind-up: 0.8 s with an AtkDelay of 0.3 s leaves 0.5 s. A
    // negative result ends the attack on the first update after the gate opens.
    _atkDelay = _animDelay - vo.AtkDelay;
    _isMove = true;
    if (owner.skeleton != nullptr) owner.skeleton->SetLoop(false);

    // With a maximum of 3 the ids run 1, 2, 3, 1. An id of 5 left from a longer combo is still
    // played once, then wraps to 1.
    owner.SetCurAtkId(owner.MaxAtk() <= owner.CurAtkId() ? 1 : owner.CurAtkId() + 1);
}

void PlayerAttack::OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, float elapseSeconds,
                            float /*realElapseSeconds*/) {
    if (_player == nullptr) return;
    if (!_player->CanNextState()) {
        if (_isMove) SetMove(elapseSeconds);
        return;
    }
    _curDelay += elapseSeconds;
    if (_atkDelay <= _curDelay) StateFinish();
    _isMove = false;
}

void PlayerAttack::SetMove(float dt) {
    PlayerBase& hero = *_player;
    const PlayerVo& vo = hero.CurPlayerVo();
    const float facing = hero.transform().localScale().x;
    EnemyBase* target = hero.Target();
    if (target != nullptr) {
        const std::optional<float> x =
            HeroReach::Approach(hero.Node().x, hero.IsFaceRight(), facing, hero.Size().x * 0.5f, target->Node().x,
                                target->Size().x * 0.5f, vo, moveGap(), dt);
        if (x.has_value()) hero.AtkMove(*x);
    }
    // Player::StrikeWouldLand replays this order, approach and then nudge, to predict the blow, so
    // a change here must be matched there.
    hero.AtkMove(HeroReach::Nudge(hero.Node().x, facing, target != nullptr, vo, getMoveTime(dt)));
}

float PlayerAttack::getMoveTime(float dt) {
    _currentMoveDelay += dt;
    return dt;
}

float PlayerAttack::moveGap() const { return _player != nullptr ? _player->CurPlayerVo().MoveGap : 0.0f; }

bool PlayerAttack::isFrontTarget(const ActorBase& unit) const {
    if (_player == nullptr) return false;
    const float heroX = _player->Node().x;
    const float unitX = unit.Node().x;
    return _player->IsFaceRight() ? heroX < unitX : unitX < heroX;
}

// Height is not compared, and a target at exactly the hero's x is in front on neither side, so it
// fails.
bool PlayerAttack::nearbyTarget(const ActorBase& target, float offset) const {
    if (_player == nullptr || !isFrontTarget(target)) return false;
    return std::fabs(_player->Node().x - target.Node().x) <=
           _player->Size().x * 0.5f + target.Size().x * 0.5f + offset;
}

// Updates may continue after the time is up; the flag limits each entry to one hold request.
void PlayerAttack::StateFinish() {
    if (_isFinish) return;
    _isFinish = true;
    PlayerManager::Instance().PlayerHold();
}

}  // namespace flankfist
