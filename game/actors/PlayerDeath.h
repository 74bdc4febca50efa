#pragma once

#include "game/actors/PlayerBase.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

enum class HeroDeathStatus { None = 0, Anime = 1, Over = 2 };

// The hero's death: "dead" plays once and, when it has played to its end, the lost battle is
// reported with "GAME_FAIL" (once per death). The input gate stays closed meanwhile.
class PlayerDeath final : public Vextor::Framework::Fsm::FsmState<PlayerBase> {
public:
    // Extra seconds the input gate stays closed after the animation.
    static constexpr float GATE_AFTER_ANIMATION = 1.0f;

    HeroDeathStatus status() const { return _status; }
    // A different value resets the timer and runs its entry action; the same value does nothing.
    void SetStatus(HeroDeathStatus status);

protected:
    using FsmState::OnEnter;
    void OnEnter(PlayerBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, bool isShutdown) override;

private:
    void StateFinish();

    float _curTime = 0;
    bool _isFinish = false;
    PlayerBase* _Player = nullptr;
    float _animDelay = 0;
    HeroDeathStatus _status = HeroDeathStatus::None;
};

}  // namespace flankfist
