/*
 * Plays the hurt animation once, counts its length in OnUpdate and then asks PlayerManager to
 * hold, a request it ignores for a dead hero. OnLeave returns the status to None so that the next
 * hit can enter Anime again.
 */
#include "game/actors/PlayerHurt.h"

#include "game/actors/PlayerManager.h"

namespace flankfist {

void PlayerHurt::OnEnter(PlayerBase& owner) {
    _Player = &owner;
    _isFinish = false;
    if (owner.heroData != nullptr) owner.heroData->resetCombo();
    SetStatus(HeroHurtStatus::Anime);
}

void PlayerHurt::SetStatus(HeroHurtStatus status) {
    if (status == _status) return;
    _status = status;
    _curTime = 0;
    switch (status) {
        case HeroHurtStatus::Anime:
            _animDelay = _Player != nullptr ? _Player->PlayAnimation("hurt", false) : 0.0f;
            if (_Player != nullptr) _Player->SetDelayTime(0);
            _skillDuration = _animDelay;
            break;
        case HeroHurtStatus::Over:
            // The status is already Over here, so if this call leaves the state at once, OnLeave's
            // None is the last value written.
            PlayerManager::Instance().PlayerHold();
            break;
        case HeroHurtStatus::None:
            break;
    }
}

void PlayerHurt::OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, float elapseSeconds,
                          float /*realElapseSeconds*/) {
    if (_Player == nullptr || _status != HeroHurtStatus::Anime) return;
    _curTime += elapseSeconds;
    // A length of 0 finishes on the first update.
    if (_skillDuration <= _curTime) StateFinish();
}

void PlayerHurt::OnLeave(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, bool /*isShutdown*/) {
    SetStatus(HeroHurtStatus::None);
}

void PlayerHurt::StateFinish() {
    if (_isFinish) return;
    _isFinish = true;
    SetStatus(HeroHurtStatus::Over);
}

}  // namespace flankfist
