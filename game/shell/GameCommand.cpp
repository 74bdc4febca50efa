/*
 * Runs the game's flow: a notification's name is mapped to a case, and the case calls the level,
 * hero and view managers in a fixed order. Some cases send further notifications, so a win or a
 * loss reaches the result screen through "GAME_RESULT", and a loss pauses through "GAME_PAUSE".
 * What one step must tell the next travels in GameGlobalData, which is why fields are written
 * before the notification that reads them.
 */
#include "game/shell/GameCommand.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/fsm/FsmManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/base/SavedLimits.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/InterstitialAdSManager.h"
#include "game/shell/GameManager.h"
#include "game/base/MrgLog.h"
#include "game/level/LevelManager.h"
#include "game/ui/BackgroundView.h"
#include "game/ui/BattleView.h"
#include "game/flow/Commands.h"
#include "game/ui/MainView.h"
#include "game/flow/Mediators.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"

namespace flankfist {
namespace {

// The order fixes the numbers CaseOf returns, 0 to 9; inserting a case in the middle would shift
// those after it.
enum GameCase {
    CASE_MAIN = 0,
    CASE_MAIN_FROM_BATTLE,
    CASE_LOAD,
    CASE_START,
    CASE_FAIL,
    CASE_CONTINUE,
    CASE_SUCCESS,
    CASE_RESULT,
    CASE_PAUSE,
    CASE_RESUME,
};

constexpr float MAIN_MENU_HERO_SCALE = 2.0f;
constexpr float MAIN_MENU_SCALE_SECONDS = 0.5f;

// The flag is written even when there is no registry, so code that reads isPause sees the change
// either way.
void SetRegistryPaused(bool paused) {
    if (Vextor::Framework::Fsm::FsmManager* registry = GameManager::FsmMgr()) {
        if (paused) {
            registry->Pause();
        } else {
            registry->OnResume();
        }
    }
    GameGlobalData::isPause = paused;
}

}  // namespace

int GameCommand::CaseOf(const std::string& name) {
    static const std::map<std::string, int> cases = {
        {Commands::GAME_MAIN, CASE_MAIN},         {Commands::GAME_MAIN_FROM_BATTLE, CASE_MAIN_FROM_BATTLE},
        {Commands::GAME_LOAD, CASE_LOAD},         {Commands::GAME_START, CASE_START},
        {Commands::GAME_FAIL, CASE_FAIL},         {Commands::GAME_CONTINUE, CASE_CONTINUE},
        {Commands::GAME_SUCCESS, CASE_SUCCESS},   {Commands::GAME_RESULT, CASE_RESULT},
        {Commands::GAME_PAUSE, CASE_PAUSE},       {Commands::GAME_RESUME, CASE_RESUME},
    };
    const auto found = cases.find(name);
    // The -1 for an unknown name matches no case, so Execute falls through to its empty default.
    return found != cases.end() ? found->second : -1;
}

void GameCommand::Execute(const engine::mvc::Notification& notification) {
    UIViewManager& views = UIViewManager::Instance();
    LevelManager& level = LevelManager::Instance();
    switch (CaseOf(notification.name())) {
        case CASE_MAIN:
            MainEvent();
            break;
        case CASE_MAIN_FROM_BATTLE:
            // The main screen is set up first, and only then is the interstitial considered; this
            // is the one difference from a plain "GAME_MAIN".
            MainEvent();
            if (Quenbrook::InterstitialAdSManager::Instance().CanShowInBattle()) {
                MrgLog::Log("[ADSTest]=======插页canshow====");
                Quenbrook::InterstitialAdSManager::Instance().ShowInterstitialAds("Battle");
            }
            break;
        case CASE_LOAD:
            SendNotification(Commands::LOAD_SCENE);
            break;
        case CASE_START:
            // A battle that cannot start has already sent the game back to the main screen.
            if (level.Start()) {
                views.HideView<MainView>();
                views.ShowView<BattleView>(Mediators::BATTLE_VIEW_INIT);
            }
            break;
        case CASE_FAIL:
            SendNotification(Commands::GAME_PAUSE);
            // Uses EndBattle, not the Destroy of the success case: "GAME_CONTINUE" may still
            // follow and revive the hero in this same level.
            level.EndBattle();
            // Must be set before "GAME_RESULT", whose case passes it to both the analytics report
            // and the result screen.
            GameGlobalData::CurLevelIsPass = false;
            SendNotification(Commands::GAME_RESULT);
            break;
        case CASE_CONTINUE:
            // Lifts the pause that "GAME_FAIL" requested before the hero is revived.
            SendNotification(Commands::GAME_RESUME);
            SendNotification(Mediators::BATTLE_VIEW_COUNT, 0);
            level.triggerHeroRevive();
            PlayerManager::Instance().RevivePlayer();
            break;
        case CASE_SUCCESS:
            level.Destroy();
            // The limit handed over is one above the chapter count, leaving room for a value that
            // means the last chapter has been passed.
            saved_limits::SaturatingIncrement(GameGlobalData::UnLockLevelID, saved_limits::MAX_CHAPTERS + 1);
            GameGlobalData::CurLevelIsPass = true;
            SendNotification(Commands::GAME_RESULT);
            // Comes after the send because the result case reports CurEnterLevelID - 1. With the
            // field at 5 the report says stage 4; resetting it to 1 first would make every win
            // report stage 0.
            GameGlobalData::CurEnterLevelID = 1;
            break;
        case CASE_RESULT:
            AnalyzeManager::Instance().Level(GameGlobalData::CurLevelIsPass, GameGlobalData::CurSelectChapter,
                                             GameGlobalData::CurEnterLevelID - 1, false, 0);
            views.HideView<BattleView>();
            views.ShowView<ResultView>(Mediators::RESULT_VIEW_INIT, GameGlobalData::CurLevelIsPass);
            break;
        case CASE_PAUSE:
            SetRegistryPaused(true);
            break;
        case CASE_RESUME:
            SetRegistryPaused(false);
            break;
        default:
            break;
    }
}

// Shared by both ways into the main screen. It resumes first, since a lost battle leaves the game
// paused, then swaps the views, puts the hero back and clears the level.
void GameCommand::MainEvent() {
    UIViewManager& views = UIViewManager::Instance();
    SendNotification(Commands::GAME_RESUME);
    views.ShowView<MainView>(Mediators::MAIN_VIEW_INIT);
    views.HideView<BackgroundView>();
    PlayerManager& players = PlayerManager::Instance();
    // There may be no hero yet: GameManager::Start sends the first "GAME_MAIN" before it calls
    // PlayerManager::Init. The level is cleared below in either case.
    if (Player* player = players.CurPlayer()) {
        // Eases the hero to twice its unit scale over half a second; the reset and the move to the
        // main-screen position follow at once, without waiting for the tween.
        engine::Engine::Current().tweens().Scale(player->gameObject().transform(), MAIN_MENU_HERO_SCALE,
                                                 MAIN_MENU_SCALE_SECONDS);
        players.ReSetPlayer();
        players.PlayerInMainPos();
    }
    LevelManager::Instance().Destroy();
}

}  // namespace flankfist
