#pragma once

#include "game/services/AdAction.h"

namespace flankfist::Quenbrook {

// The rewarded video's reactions: a loaded video is announced with "AD_VIDEO_ONLOAD_NOTICE" (the
// placement id as body); a closed video completes its show with the network's reward verdict and
// is fetched again; an error retries the load 15 s later. The verdict comes from the close alone
// (OnReward does nothing).
class AdVideoAction : public AdAction {
public:
    AdVideoAction();

    void OnLoad(const std::string& id) override;
    void OnCloseVideo(const std::string& id, bool isReward) override;
    // A show that fails completes with false (no reward), so its caller never waits for ever.
    void OnError(const std::string& id, const std::string& msg) override;
};

}  // namespace flankfist::Quenbrook
