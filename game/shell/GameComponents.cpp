#include "game/shell/GameComponents.h"

#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/shell/LoadingComponents.h"
#include "game/ui/result/ResultComponents.h"
#include "game/ui/main/MainComponents.h"
#include "game/ui/battle/BattleComponents.h"
#include "game/ui/pause/PauseComponents.h"
#include "game/ui/widgets/WidgetComponents.h"

namespace flankfist {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterHeroComponents(registry);
    RegisterFoeComponents(registry);
    RegisterFeedbackComponents(registry);
    RegisterLoadingComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterResultComponents(registry);
    RegisterMainComponents(registry);
    RegisterBattleComponents(registry);
    RegisterPauseComponents(registry);
}

}  // namespace flankfist
