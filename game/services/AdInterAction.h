#pragma once

#include "game/services/AdAction.h"

namespace flankfist::Quenbrook {

// The interstitial's reactions: a closed ad completes its show with true and is fetched again at
// once; an error retries the load 15 s later (one retry pending, counted from the latest error).
class AdInterAction : public AdAction {
public:
    AdInterAction();

    void OnLoad(const std::string& id) override;
    void OnClose(const std::string& id) override;
    // A show that fails completes with false, so its caller never waits for ever.
    void OnError(const std::string& id, const std::string& msg) override;
};

}  // namespace flankfist::Quenbrook
