#pragma once

#include "game/actors/PlayerBase.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

enum class HeroHurtStatus { None = 0, Anime = 1, Over = 2 };

// The flinch: "hurt" plays once and the hero returns to hold. The input gate reopens on the next
// frame, so a command cuts the flinch short.
class PlayerHurt final : public Vextor::Framework::Fsm::FsmState<PlayerBase> {
public:
    HeroHurtStatus status() const { return _status; }
    // A different value resets the timer and runs its entry action; the same value does nothing.
    void SetStatus(HeroHurtStatus status);

protected:
    using FsmState::OnEnter;
    void OnEnter(PlayerBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, bool isShutdown) override;

private:
    void StateFinish();

    float _curTime = 0;
    float _skillDuration = 0;
    bool _isFinish = false;
    PlayerBase* _Player = nullptr;
    float _animDelay = 0;
    HeroHurtStatus _status = HeroHurtStatus::None;
};

}  // namespace flankfist
