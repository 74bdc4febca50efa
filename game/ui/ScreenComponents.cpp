#include "game/ui/ScreenComponents.h"

#include "game/ui/battle/BattleComponents.h"
#include "game/ui/main/MainComponents.h"
#include "game/ui/result/ResultComponents.h"
#include "game/ui/widgets/WidgetComponents.h"

namespace flankfist {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    RegisterWidgetComponents(registry);
    RegisterResultComponents(registry);
    RegisterMainComponents(registry);
    RegisterBattleComponents(registry);
}

}  // namespace flankfist
