/*
 * Waits frame by frame for a current player, then applies the plan a single time.
 */
#include "game/sim/UpgradeShopper.h"

#include "game/actors/PlayerManager.h"

namespace flankfist {

void UpgradeShopper::Update() {
    if (_done || PlayerManager::Instance().CurPlayer() == nullptr) return;
    _bought = ApplyUpgradePlan(plan, chapter);
    _done = true;
}

}  // namespace flankfist
