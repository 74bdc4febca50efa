#include "game/shell/GameComponents.h"

#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"

namespace flankfist {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterHeroComponents(registry);
    RegisterFoeComponents(registry);
}

}  // namespace flankfist
