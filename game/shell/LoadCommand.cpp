#include "game/shell/LoadCommand.h"

#include "game/actors/PlayerManager.h"
#include "game/feedback/HitTextManager.h"
#include "game/ui/BackgroundView.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/ui/UIViewManager.h"

namespace flankfist {
namespace {

constexpr float LOADING_BACKDROP_SCALE = 1.5f;

}  // namespace

void LoadCommand::Execute(const engine::mvc::Notification& notification) {
    const std::string& name = notification.name();
    if (name == Commands::LOAD_SCENE) {
        // The loading zoom goes first: a backdrop that is already up answers "BG_VIEW_INIT" at
        // once and the chain runs through to the battle's own zoom (1.0) inside ShowView, which a
        // later 1.5 would undo for the whole battle. A backdrop still to come starts at 1.5 anyway.
        SendNotification(Mediators::BG_VIEW_SCALE, LOADING_BACKDROP_SCALE);
        UIViewManager::Instance().ShowView<BackgroundView>(Mediators::BG_VIEW_INIT);
    } else if (name == Commands::LOAD_SCENE_FINISH) {
        PlayerManager::Instance().PlayerInBattlePos();
        HitTextManager::Instance().Init();
    } else if (name == Commands::LOAD_PLAYER_FINISH) {
        SendNotification(Commands::LOAD_ALL_FINISH);
    } else if (name == Commands::LOAD_ALL_FINISH) {
        PlayerManager::Instance().StartGame();
    }
}

}  // namespace flankfist
