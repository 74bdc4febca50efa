/*
 * Fills one registry by passing it to each screen group's own function, so a new group of
 * components needs its own call here.
 */
#include "game/ui/ScreenComponents.h"

#include "game/ui/battle/BattleComponents.h"
#include "game/ui/main/MainComponents.h"
#include "game/ui/pause/PauseComponents.h"
#include "game/ui/result/ResultComponents.h"
#include "game/ui/widgets/WidgetComponents.h"

namespace flankfist {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    RegisterWidgetComponents(registry);
    RegisterResultComponents(registry);
    RegisterMainComponents(registry);
    RegisterBattleComponents(registry);
    RegisterPauseComponents(registry);
}

}  // namespace flankfist
