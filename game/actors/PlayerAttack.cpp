#include "game/actors/PlayerAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/PlayerManager.h"
#include "game/feedback/AudioManager.h"
#include "game/base/GameRandom.h"

namespace flankfist {
namespace {

// The follow-through nudge per second of wind-up, by whether the hero has a target.
constexpr float NUDGE_WITH_TARGET = 0.01f;
constexpr float NUDGE_WITHOUT_TARGET = 500.0f;

}  // namespace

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
    _atkDelay = _animDelay - vo.AtkDelay;
    _isMove = true;
    if (owner.skeleton != nullptr) owner.skeleton->SetLoop(false);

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
    if (target != nullptr && !nearbyTarget(*target, moveGap())) {
        const float heroX = hero.Node().x;
        const float targetX = target->Node().x;
        const float contact = target->Size().x * 0.5f + hero.Size().x * 0.5f + moveGap();
        float x = heroX + facing * vo.MoveSpeed * dt;
        if (hero.IsFaceRight() && targetX > heroX) {
            hero.AtkMove(std::min(x, targetX - contact));
        } else if (!hero.IsFaceRight() && targetX < heroX) {
            hero.AtkMove(std::max(x, targetX + contact));
        }
    }
    const float t = getMoveTime(dt);
    const float factor = target != nullptr ? NUDGE_WITH_TARGET : NUDGE_WITHOUT_TARGET;
    hero.AtkMove(hero.Node().x + t * factor * facing * vo.AtkStrength);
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

bool PlayerAttack::nearbyTarget(const ActorBase& target, float offset) const {
    if (_player == nullptr || !isFrontTarget(target)) return false;
    return std::fabs(_player->Node().x - target.Node().x) <=
           _player->Size().x * 0.5f + target.Size().x * 0.5f + offset;
}

void PlayerAttack::StateFinish() {
    if (_isFinish) return;
    _isFinish = true;
    PlayerManager::Instance().PlayerHold();
}

}  // namespace flankfist
