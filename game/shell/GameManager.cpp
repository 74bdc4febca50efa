#include "game/shell/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist {

void GameManager::Awake() {
    engine::World::Current().DontDestroyOnLoad(gameObject());
    GameGlobalData::IsGameTest = isTest;
    GameGlobalData::WithOutSDK = withOutSDK;
    engine::Time::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(true);
    GameDataManager::Instance().InitData();
    GameGlobalData::IsMatchTopScreen = false;
    _fsmManager = std::make_unique<Vextor::Framework::Fsm::FsmManager>();
}

void GameManager::Update() {
    if (_fsmManager) {
        _fsmManager->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }
}

void GameManager::SaveGame() { GameDataManager::Instance().SaveData(); }

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGame();
    }
}

void GameManager::OnApplicationQuit() { SaveGame(); }

}  // namespace flankfist
