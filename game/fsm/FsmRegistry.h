#pragma once

#include <memory>

#include "game/fsm/FsmManager.h"

namespace flankfist {

// Holds the one registry every level, hero and foe machine lives in, so the layers that create
// machines reach it without knowing who starts the game. GameManager renews it at start-up and
// ticks it each frame. Main thread only.
class FsmRegistry {
public:
    // Null before the first Renew().
    static Vextor::Framework::Fsm::FsmManager* Get() { return _registry.get(); }

    // Replaces the registry with an empty one; the old one's machines are freed without their hooks.
    static Vextor::Framework::Fsm::FsmManager& Renew();

    // Frees the registry (machines without their hooks); Get() is null again.
    static void Reset() { _registry.reset(); }

private:
    static inline std::unique_ptr<Vextor::Framework::Fsm::FsmManager> _registry;
};

}  // namespace flankfist
