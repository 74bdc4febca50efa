/*
 * Builds the new registry before the assignment frees the old one.
 */
#include "game/fsm/FsmRegistry.h"

namespace flankfist {

Vextor::Framework::Fsm::FsmManager& FsmRegistry::Renew() {
    _registry = std::make_unique<Vextor::Framework::Fsm::FsmManager>();
    return *_registry;
}

}  // namespace flankfist
