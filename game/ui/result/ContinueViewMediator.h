#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/core/ComponentRef.h"

namespace flankfist {

class ContinueViewComponent;

// Drives the continue screen: "CONTINUE_VIEW_INIT" starts a 10 s countdown; at 0 it sends
// "GAME_RESULT" and hides the screen; the revive button sends "GAME_CONTINUE" and hides it; a tap
// on the background takes a second off. Registered when the screen first loads. Main thread only.
class ContinueViewMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "ContinueViewMediator";
    using HideAction = std::function<void()>;

    // `hide` closes the screen; by default the view manager hides the ContinueView.
    explicit ContinueViewMediator(ContinueViewComponent* view, HideAction hide = {});

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnUpdate(double time);
    void AdsCallBack(bool isShow);
    void OnClickBgBtn();
    void OnClickReviveBtn();

private:
    void StopCountDown();

    engine::ComponentRef<ContinueViewComponent> _view;
    HideAction _hide;
    float _time = 10.0f;
    int _bgHandle = 0;
    int _reviveHandle = 0;
};

}  // namespace flankfist
