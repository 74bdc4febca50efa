/*
 * Runs one battle at a time. Start clears the previous battle, registers a new level machine,
 * subscribes to kills and picks the stage before it enters the first state. Destroy takes all of
 * that down again, and is also the way out when the chapter has no stage to give.
 */
#include "game/level/LevelManager.h"

#include "game/actors/EnemyManager.h"
#include "game/data/StageData.h"
#include "game/data/WaveData.h"
#include "game/fsm/FsmManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/fsm/FsmRegistry.h"
#include "game/level/LevelCommonState.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"

namespace flankfist {

void LevelManager::Init() { LevelBaseData.Init(); }

bool LevelManager::Start() {
    Destroy();
    Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get();
    if (registry == nullptr) {
        MrgLog::LogError("LevelManager.Start: no state-machine registry; no battle starts");
        return false;
    }
    // CreateFsm refuses a key in use, so this relies on the Destroy() above having released it.
    _fsm = registry->CreateFsm(*this, _fsmKey, std::make_unique<LevelCommonState>());
    if (_fsm == nullptr) {
        return false;
    }
    _killHandle = EnemyManager::Instance().enemyKilledEvent.Add([this] { CountKill(); });
    LevelBaseData.StartCreateBattle();
    EnemyManager::Instance().Init();
    stageData = LevelBaseData.checkChapterOver();
    if (stageData == nullptr) {
        // A machine with no stage would ask for waves of nothing every frame; leave the battle
        // and go back to the main screen instead.
        MrgLog::LogError("LevelManager.Start: chapter ", GameGlobalData::CurSelectChapter, " has no stage ",
                         GameGlobalData::CurEnterLevelID, "; back to the main screen");
        Destroy();
        ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN);
        return false;
    }
    // Entered last: LevelCommonState's OnEnter draws the first wave from stageData.
    return _fsm->Start<LevelCommonState>(_fsmKey);
}

// True as soon as the machine is registered, so also while Start is still choosing the stage.
bool LevelManager::IsFighting() const {
    const Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get();
    return registry != nullptr && registry->HasFsm(_fsmKey);
}

void LevelManager::Destroy() {
    if (Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get();
        registry != nullptr && registry->HasFsm(_fsmKey)) {
        registry->DestroyFsm(_fsmKey);
    }
    // Not owned here: the registry frees the machine later, so the level state may call this from
    // its own tick.
    _fsm = nullptr;
    // Unsubscribed before EndBattle, so clearing the foes cannot add to the kill count.
    EnemyManager::Instance().enemyKilledEvent.Remove(_killHandle);
    _killHandle = 0;
    EndBattle();
    stageData.reset();
    waveData.reset();
}

void LevelManager::EndBattle() { EnemyManager::Instance().Recyle(); }

void LevelManager::CountKill() {
    if (stageData == nullptr) {
        return;
    }
    ++stageData->curEnemyCount;
    ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_COUNT, stageData->curEnemyCount);
}

void LevelManager::triggerHeroRevive() {
    if (stageData != nullptr) {
        stageData->revive();
    }
    if (waveData != nullptr) {
        waveData->revive();
    }
}

}  // namespace flankfist
