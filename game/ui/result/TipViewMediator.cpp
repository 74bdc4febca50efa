/*
 * Works through a queue of messages with a chain of fades. HandleNotification adds a message and
 * starts the chain only if the queue was empty. SetAnimTip fades the front message in, OnShown
 * holds it and fades it out, and the end of that fade removes it and calls SetAnimTip for the
 * next. The front message stays in the queue while it shows, which is how a later arrival knows to
 * wait.
 */
#include "game/ui/result/TipViewMediator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/base/MrgLog.h"
#include "game/flow/Mediators.h"
#include "game/ui/result/TipViewComponent.h"

namespace flankfist {

TipViewMediator::TipViewMediator(TipViewComponent* view) : Mediator(NAME), _view(view) {}

std::vector<std::string> TipViewMediator::ListNotificationInterests() const { return {Mediators::TIP_VIEW_SHOW}; }

void TipViewMediator::OnRemove() { _fade.Kill(); }

void TipViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
    if (notification.name() != Mediators::TIP_VIEW_SHOW) {
        return;
    }
    const std::string* message = notification.Body<std::string>();
    if (message == nullptr || message->empty()) {
        return;
    }
    if (!_tips.empty() && _tips.front() == *message) {
        RestartShowing();  // the same tip again while it shows: it stays up for a full showing more
        return;
    }
    if (std::find(_tips.begin(), _tips.end(), *message) != _tips.end()) {
        return;  // already waiting its turn: a second copy would only repeat it
    }
    _tips.push_back(*message);
    // A size of 1 means nothing was showing. With more, the running chain reaches the new message
    // by itself.
    if (_tips.size() == 1) {
        SetAnimTip();
    }
}

void TipViewMediator::RestartShowing() {
    TipViewComponent* view = _view.get();
    if (view == nullptr || view->canvasGroupTip == nullptr || !engine::TweenManager::HasCurrent()) {
        return;
    }
    // From wherever the fade stands, back up to full and into a full hold: no flicker to 0.
    engine::CanvasGroup& group = *view->canvasGroupTip;
    // Without the kill, an old fade-out would go on lowering the alpha, and its end would remove
    // the message that is meant to stay.
    _fade.Kill();
    // The time shrinks with the way left to climb: from alpha 0.6 it is 0.5 * 0.4 = 0.2 s, the
    // speed of a full fade in.
    _fade = engine::TweenManager::Current()
                .Fade([&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, 1.0f,
                      FADE_SECONDS * (1.0f - group.alpha()))
                .SetRealTime()
                .SetLink(group.gameObject())
                .OnComplete([this] { OnShown(); });
}

void TipViewMediator::SetAnimTip() {
    TipViewComponent* view = _view.get();
    if (view == nullptr || view->rectTranTip == nullptr || view->canvasGroupTip == nullptr ||
        !engine::TweenManager::HasCurrent()) {
        if (!_tips.empty()) {
            MrgLog::LogWarning("TipViewMediator: no tip panel to show \"", _tips.front(), "\"");
        }
        // A message left in the queue would make later ones wait for a chain that was never
        // started.
        _tips.clear();
        return;
    }
    if (_tips.empty()) {
        view->rectTranTip->SetActive(false);
        return;
    }
    if (!view->rectTranTip->activeSelf()) {
        view->rectTranTip->SetActive(true);
    }
    if (view->txtTip != nullptr) {
        view->txtTip->SetText(_tips.front());
    }
    engine::CanvasGroup& group = *view->canvasGroupTip;
    group.SetAlpha(0.0f);
    _fade = engine::TweenManager::Current()
                .Fade([&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, 1.0f,
                      FADE_SECONDS)
                .SetRealTime()
                .SetLink(group.gameObject())
                .OnComplete([this] { OnShown(); });
}

void TipViewMediator::OnShown() {
    TipViewComponent* view = _view.get();
    if (view == nullptr || view->canvasGroupTip == nullptr) {
        return;
    }
    engine::CanvasGroup& group = *view->canvasGroupTip;
    // The hold is the delay of the fade-out, so one Kill ends both and a restarted showing gets
    // its whole hold again.
    _fade = engine::TweenManager::Current()
                .Fade([&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, 0.0f,
                      FADE_SECONDS)
                .SetDelay(HOLD_SECONDS)
                .SetRealTime()
                .SetLink(group.gameObject())
                .OnComplete([this] {
                    // The pop comes before SetAnimTip, which shows the front; the other way round
                    // the same message would show again.
                    if (!_tips.empty()) {
                        _tips.pop_front();
                    }
                    SetAnimTip();
                });
}

}  // namespace flankfist
