/*
 * Gathers the separate registration functions for heroes, foes, feedback, loading and screens into
 * one call; a new group of components has to be added here to be known to the engine.
 */
#include "game/shell/GameComponents.h"

#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/shell/LoadingComponents.h"
#include "game/ui/ScreenComponents.h"

namespace flankfist {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterHeroComponents(registry);
    RegisterFoeComponents(registry);
    RegisterFeedbackComponents(registry);
    RegisterLoadingComponents(registry);
    RegisterScreenComponents(registry);
}

}  // namespace flankfist
