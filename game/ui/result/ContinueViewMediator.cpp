/*
 * Turns a countdown's ticks and two buttons into one of two outcomes, a result or a continued
 * game. OnRegister hooks the listeners, the init notification starts the countdown, and its ticks
 * come back through OnUpdate, which redraws the number or ends the screen. Both endings stop the
 * countdown, send their command and then hide the screen.
 */
#include "game/ui/result/ContinueViewMediator.h"

#include <cmath>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/MrgLog.h"
#include "game/flow/Commands.h"
#include "game/ui/ContinueView.h"
#include "game/flow/Mediators.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/result/ContinueViewComponent.h"
#include "game/ui/result/CountDownComponent.h"

namespace flankfist {

ContinueViewMediator::ContinueViewMediator(ContinueViewComponent* view, HideAction hide)
    : Mediator(NAME), _view(view), _hide(std::move(hide)) {
    // Calling an empty std::function throws, so a missing action is replaced here and the endings
    // can call _hide without a check.
    if (!_hide) {
        _hide = [] { UIViewManager::Instance().HideView<ContinueView>(); };
    }
}

std::vector<std::string> ContinueViewMediator::ListNotificationInterests() const {
    return {Mediators::CONTINUE_VIEW_INIT};
}

void ContinueViewMediator::OnRegister() {
    ContinueViewComponent* view = _view.get();
    if (view == nullptr) {
        MrgLog::LogError("ContinueViewMediator: no ContinueViewComponent on the continue screen");
        return;
    }
    if (view->btn_bgBtn != nullptr) {
        _bgHandle = view->btn_bgBtn->onClick.AddListener([this] { OnClickBgBtn(); });
    }
    if (view->btn_revive != nullptr) {
        _reviveHandle = view->btn_revive->onClick.AddListener([this] { OnClickReviveBtn(); });
    }
    if (view->_countDownTime != nullptr) {
        view->_countDownTime->AddListener([this](double time) { OnUpdate(time); });
    }
}

void ContinueViewMediator::OnRemove() {
    ContinueViewComponent* view = _view.get();
    if (view == nullptr) {
        return;
    }
    if (view->btn_bgBtn != nullptr) {
        view->btn_bgBtn->onClick.RemoveListener(_bgHandle);
    }
    if (view->btn_revive != nullptr) {
        view->btn_revive->onClick.RemoveListener(_reviveHandle);
    }
    if (view->_countDownTime != nullptr) {
        view->_countDownTime->Stop();
        // The listener captures `this`, so an empty one takes its place before the mediator goes.
        view->_countDownTime->AddListener({});
    }
}

void ContinueViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
    if (notification.name() != Mediators::CONTINUE_VIEW_INIT) {
        return;
    }
    ContinueViewComponent* view = _view.get();
    if (view == nullptr || view->_countDownTime == nullptr) {
        MrgLog::LogError("ContinueViewMediator: the continue screen has no countdown");
        return;
    }
    view->_countDownTime->Play(_time);
    // Play does not call the listener, so the first number is written here; in tick mode the next
    // one comes only after a whole `duration`.
    if (view->txt_time != nullptr) {
        view->txt_time->SetText(std::to_string(static_cast<long long>(std::ceil(_time))));
    }
}

void ContinueViewMediator::OnUpdate(double time) {
    // The value can be below zero: a tap at 1 leaves 0, and the next one-second tick reports -1.
    if (time <= 0.0) {
        StopCountDown();
        SendNotification(Commands::GAME_RESULT);
        _hide();
        return;
    }
    if (ContinueViewComponent* view = _view.get(); view != nullptr && view->txt_time != nullptr) {
        view->txt_time->SetText(std::to_string(static_cast<long long>(std::ceil(time))));
    }
}

void ContinueViewMediator::OnClickBgBtn() {
    if (ContinueViewComponent* view = _view.get(); view != nullptr && view->_countDownTime != nullptr) {
        // The listener is not told, so the number changes only with the next tick: a tap at 7
        // leaves 6, and the display then goes from 7 to 5.
        view->_countDownTime->SetChangeCurTime(-1.0);
    }
}

void ContinueViewMediator::OnClickReviveBtn() { AdsCallBack(true); }

void ContinueViewMediator::AdsCallBack(bool isShow) {
    // False leaves the screen up with its countdown still running.
    if (!isShow) {
        return;
    }
    StopCountDown();
    SendNotification(Commands::GAME_CONTINUE);
    _hide();
}

// A hidden screen's countdown must not wake with a stale tick when the screen comes back.
void ContinueViewMediator::StopCountDown() {
    if (ContinueViewComponent* view = _view.get(); view != nullptr && view->_countDownTime != nullptr) {
        view->_countDownTime->Stop();
    }
}

}  // namespace flankfist
