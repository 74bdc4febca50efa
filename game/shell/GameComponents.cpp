#include "game/shell/GameComponents.h"

#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/feedback/FeedbackComponents.h"

namespace flankfist {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterHeroComponents(registry);
    RegisterFoeComponents(registry);
    RegisterFeedbackComponents(registry);
}

}  // namespace flankfist
