#include "game/shell/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/actors/PlayerManager.h"
#include "game/feedback/AttackEffect1.h"
#include "game/feedback/AttackEffect2.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/EffectManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GameSettings.h"
#include "game/services/LanguageManager.h"
#include "game/level/LevelManager.h"
#include "game/shell/RegisterGameCommands.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/ui/BattlePause.h"
#include "game/ui/TipView.h"
#include "game/ui/UIViewManager.h"

namespace flankfist {

// The native bridge, analytics, advertising, audio and the hit-effect actions join
// this sequence, at their places, with the services that provide them; until then the game runs
// as with withOutSDK set.
void GameManager::Awake() {
    engine::World::Current().DontDestroyOnLoad(gameObject());
    RegisterGameCommands(ApplicationFacade::Instance());
    GameGlobalData::IsGameTest = isTest;
    GameGlobalData::WithOutSDK = withOutSDK;
    engine::Time::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(true);
    LanguageManager::Instance().Init();
    GameDataManager::Instance().InitData();
    GameSettings::Load();
    GameGlobalData::IsMatchTopScreen = false;
    UIViewManager::Instance().UIViewInit();
    AudioManager::Instance().Init();
    FsmRegistry::Renew();
    LevelManager::Instance().Init();
    EffectManager::Instance().AddEffAction(1, std::make_unique<AttackEffect1>());
    EffectManager::Instance().AddEffAction(2, std::make_unique<AttackEffect2>());
}

void GameManager::Start() {
    ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN);
    UIViewManager::Instance().ShowView<TipView>(Mediators::TIP_VIEW_SHOW);
    PlayerManager::Instance().Init();
}

void GameManager::Update() {
    if (Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get()) {
        registry->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }
}

void GameManager::SaveGame() { GameDataManager::Instance().SaveData(); }

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGame();
        RequestPause(PauseRequest::FocusLost);
    }
}

void GameManager::OnApplicationQuit() { SaveGame(); }

}  // namespace flankfist
