/*
 * Binds interstitial events to main-thread operations that answer the waiting show and keep an ad
 * loading through AdManager.
 */
#include "game/services/AdInterAction.h"

#include "game/services/AdManager.h"

namespace flankfist::Quenbrook {

// The pointers name AdAction's virtual methods, so the calls still reach the overrides below.
AdInterAction::AdInterAction() {
    _event->OnLoad = OnMain(&AdAction::OnLoad);
    _event->OnClick = OnMain(&AdAction::OnClick);
    _event->OnShow = OnMain(&AdAction::OnShow);
    _event->OnClose = OnMain(&AdAction::OnClose);
    _event->OnError = OnMain(&AdAction::OnError);
}

void AdInterAction::OnLoad(const std::string&) { ResetRetries(); }

void AdInterAction::OnClose(const std::string& id) {
    Complete(true);
    AdManager::Instance().LoadInterstitial(id);
}

// A failed load with no show waiting also arrives here; Complete then finds no callback and only
// the retry is scheduled.
void AdInterAction::OnError(const std::string& id, const std::string&) {
    Complete(false);
    RetryAfterError(id, [](const std::string& placement) { AdManager::Instance().LoadInterstitial(placement); });
}

}  // namespace flankfist::Quenbrook
