/*
 * Runs the hero's death as a small status machine: entering starts the animation and the sound,
 * updates add up the time, and reaching the animation's length reports the lost battle. Leaving
 * puts the status back to None, and the next death depends on that, because SetStatus ignores a
 * value it already holds.
 */
#include "game/actors/PlayerDeath.h"

#include "game/feedback/AudioManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"

namespace flankfist {

void PlayerDeath::OnEnter(PlayerBase& owner) {
    // Must come before SetStatus, whose Anime entry plays the animation on this pointer.
    _Player = &owner;
    if (owner.heroData != nullptr) owner.heroData->resetCombo();
    SetStatus(HeroDeathStatus::Anime);
}

void PlayerDeath::SetStatus(HeroDeathStatus status) {
    if (status == _status) return;
    _status = status;
    _curTime = 0;
    switch (status) {
        case HeroDeathStatus::Anime:
            _isFinish = false;
            _animDelay = _Player != nullptr ? _Player->PlayAnimation("dead", false) : 0.0f;
            // With a 1.5 s animation the delay is 2.5 s, while Over is reached at 1.5 s.
            if (_Player != nullptr) _Player->SetDelayTime(_animDelay + GATE_AFTER_ANIMATION);
            MrgLog::Log("============死亡===========");
            AudioManager::Instance().PlaySound("herodie");
            break;
        case HeroDeathStatus::Over:
            ApplicationFacade::Instance().SendNotification(Commands::GAME_FAIL);
            break;
        case HeroDeathStatus::None:
            break;
    }
}

void PlayerDeath::OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, float elapseSeconds,
                           float /*realElapseSeconds*/) {
    if (_Player == nullptr || _status != HeroDeathStatus::Anime) return;
    _curTime += elapseSeconds;
    if (_animDelay <= _curTime) StateFinish();
}

void PlayerDeath::OnLeave(Vextor::Framework::Fsm::IFsm<PlayerBase>& /*fsm*/, bool /*isShutdown*/) {
    SetStatus(HeroDeathStatus::None);
}

void PlayerDeath::StateFinish() {
    if (_isFinish) return;
    _isFinish = true;
    SetStatus(HeroDeathStatus::Over);
}

}  // namespace flankfist
