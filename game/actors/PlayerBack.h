#pragma once

#include "game/actors/PlayerBase.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

enum class HeroBackStatus { None = 0, Move = 1, Over = 2 };

// The retreat: the hero keeps its facing and slides 3.225 units towards the side of the command
// at a constant speed over 7/30 s (the camera and backdrop following), then plays the rest of the
// "back" animation and returns to hold.
class PlayerBack final : public Vextor::Framework::Fsm::FsmState<PlayerBase> {
public:
    static constexpr float MOVE_DISTANCE = 3.225f;
    static constexpr float MOVE_DELAY = 7.0f / 30.0f;

    HeroBackStatus status() const { return _status; }
    // A different value runs its entry action; the same value does nothing.
    void SetStatus(HeroBackStatus status);

protected:
    using FsmState::OnEnter;
    void OnEnter(PlayerBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, float elapseSeconds,
                  float realElapseSeconds) override;
    // Back to None, so that a retreat cut short (by death) starts afresh next time.
    void OnLeave(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, bool isShutdown) override;

private:
    void StateFinish();

    float _curTime = 0;
    float _skillDuration = 0;
    bool _isFinish = false;
    PlayerBase* _Player = nullptr;
    float _animDelay = 0;
    float _moveDistance = MOVE_DISTANCE;
    bool _isMove = false;
    float _moveDelay = MOVE_DELAY;
    float _curMoveDelay = 0;
    HeroBackStatus _status = HeroBackStatus::None;
};

}  // namespace flankfist
