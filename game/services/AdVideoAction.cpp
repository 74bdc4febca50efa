/*
 * Connects the ad network's callbacks to this class's reactions. A loaded ad is announced to the
 * game. A close or an error first completes the show, then asks AdManager for the next load, the
 * error through a delayed retry.
 */
#include "game/services/AdVideoAction.h"

#include <string>

#include "engine/mvc/Facade.h"
#include "game/services/AdManager.h"
#include "game/flow/Mediators.h"

namespace flankfist::Quenbrook {

AdVideoAction::AdVideoAction() {
    // A pointer to a virtual member still dispatches virtually, so naming AdAction here reaches
    // the overrides below.
    _event->OnLoad = OnMain(&AdAction::OnLoad);
    _event->OnClick = OnMain(&AdAction::OnClick);
    _event->OnShow = OnMain(&AdAction::OnShow);
    _event->OnClose = OnMain(&AdAction::OnClose);
    _event->OnCloseVideo = OnMainCloseVideo();
    _event->OnError = OnMain(&AdAction::OnError);
    _event->OnReward = OnMainReward();
}

void AdVideoAction::OnLoad(const std::string& id) {
    ResetRetries();
    engine::mvc::Facade::Instance().SendNotification(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string(id));
}

void AdVideoAction::OnCloseVideo(const std::string& id, bool isReward) {
    Complete(isReward);
    AdManager::Instance().LoadVideo(id);
}

void AdVideoAction::OnError(const std::string& id, const std::string&) {
    Complete(false);
    RetryAfterError(id, [](const std::string& placement) { AdManager::Instance().LoadVideo(placement); });
}

}  // namespace flankfist::Quenbrook
