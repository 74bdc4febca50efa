/*
 * Carries out the retreat as a small status sequence inside one machine state. OnEnter moves the
 * status to Move, which starts the animation and sets the input-gate delay; OnUpdate slides the
 * hero, switches to Over and waits for the animation's remainder. OnLeave restores None, which the
 * next entry depends on.
 */
#include "game/actors/PlayerBack.h"

#include <algorithm>

#include "game/actors/PlayerManager.h"
#include "game/feedback/AudioManager.h"

namespace flankfist {

void PlayerBack::OnEnter(PlayerBase& owner) {
    _Player = &owner;
    _isFinish = false;
    _moveDistance = MOVE_DISTANCE;
    if (owner.heroData != nullptr) owner.heroData->setHasBack(true);
    // _Player must be set by now, because the Move action uses it. SetStatus would ignore the call
    // if the status were still Move.
    SetStatus(HeroBackStatus::Move);
}

void PlayerBack::SetStatus(HeroBackStatus status) {
    if (status == _status) return;
    _status = status;
    switch (status) {
        case HeroBackStatus::Move:
            _curMoveDelay = 0;
            _isMove = true;
            _curTime = 0;
            _animDelay = _Player != nullptr ? _Player->PlayAnimation("back", false) : 0.0f;
            AudioManager::Instance().PlaySound("retreat");
            _moveDelay = MOVE_DELAY;
            if (_Player != nullptr) _Player->SetDelayTime(MOVE_DELAY);
            _skillDuration = _animDelay - _moveDelay;
            break;
        case HeroBackStatus::Over:
            _curMoveDelay = 0;
            break;
        case HeroBackStatus::None:
            break;
    }
}

void PlayerBack::OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, float elapseSeconds,
                          float /*realElapseSeconds*/) {
    if (_Player == nullptr) return;
    // Tested before the slide, so the frame that finishes the slide does not also count towards
    // the remaining animation time.
    if (_status == HeroBackStatus::Over) {
        _curTime += elapseSeconds;
        if (_skillDuration <= _curTime) StateFinish();
    }
    if (_isMove) {
        // The last step is clipped to the move time left, so the slide always covers the whole
        // distance whatever the frame times.
        const float step = std::min(_moveDelay - _curMoveDelay, elapseSeconds);
        // At 0.1 s per frame the steps are 0.1, 0.1 and about 0.033 s, moving about 1.382, 1.382
        // and 0.461 units: 3.225 in total. The hero applies the direction from its AnimDir.
        _Player->SetBackPosX(step * _moveDistance / _moveDelay);
        _curMoveDelay += elapseSeconds;
        if (_moveDelay <= _curMoveDelay) {
            _isMove = false;
            SetStatus(HeroBackStatus::Over);
        }
    }
}

void PlayerBack::OnLeave(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, bool /*isShutdown*/) {
    _isMove = false;
    SetStatus(HeroBackStatus::None);
}

void PlayerBack::StateFinish() {
    if (_isFinish) return;
    _isFinish = true;
    PlayerManager::Instance().PlayerHold();
}

}  // namespace flankfist
