#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/core/ComponentRef.h"

namespace flankfist {

class TipViewComponent;

// Shows the "TIP_VIEW_SHOW" messages (body: a string) one at a time, in arrival order: each fades
// in over 0.5 s, stays 1.0 s and fades out over 0.5 s, then the next one starts; the panel is
// hidden while the list is empty. A message arriving during a showing waits its turn, so only one
// fade chain ever runs and each chain removes exactly the message it showed. A missing or empty
// body changes nothing. A message equal to the one showing restarts its showing (it fades back up if
// it was fading and holds a full second more); one equal to a message already waiting is dropped,
// so repeated taps never queue copies that outlive the page they came from. Fades run in real
// time. Main thread only.
class TipViewMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "TipViewMediator";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float HOLD_SECONDS = 1.0f;

    explicit TipViewMediator(TipViewComponent* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& notification) override;
    // Stops the running fade, whose callbacks point back here.
    void OnRemove() override;

    // Shows the first message of the list, or hides the panel when there is none.
    void SetAnimTip();

    // The pending messages; the first is the one on display.
    const std::deque<std::string>& tips() const { return _tips; }

private:
    void OnShown();
    void RestartShowing();

    engine::ComponentRef<TipViewComponent> _view;
    std::deque<std::string> _tips;
    engine::Tween _fade;
};

}  // namespace flankfist
