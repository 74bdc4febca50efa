#include "game/level/LevelCommonState.h"

#include <algorithm>
#include <cmath>

#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/config/GameJson.h"
#include "game/data/FoeData.h"
#include "game/data/StageData.h"
#include "game/data/WaveData.h"
#include "game/progress/GameGlobalData.h"
#include "game/level/LevelManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/base/SavedLimits.h"

namespace flankfist {

void LevelCommonState::OnEnter(LevelManager& /*owner*/) { ChangeWave(); }

bool LevelCommonState::ChangeWave() {
    LevelManager& level = LevelManager::Instance();
    if (level.waveData != nullptr && !level.waveData->over) {
        return false;
    }
    if (level.stageData == nullptr) {
        return false;
    }
    level.waveData = level.stageData->checkStageOver();
    return level.stageData->over;
}

void LevelCommonState::createEnemy(const std::vector<std::shared_ptr<FoeData>>& foes) {
    for (const std::shared_ptr<FoeData>& foe : foes) {
        EnemyManager::Instance().CreateEnemy(foe);
    }
}

bool LevelCommonState::EndedBecauseStalled(float elapseSeconds) {
    const auto& foes = EnemyManager::Instance().EnemyDict();
    const bool someoneComes = std::any_of(foes.begin(), foes.end(), [](const auto& entry) {
        const EnemyBase* foe = entry.second;
        if (foe == nullptr || foe->CurFoeData == nullptr) return false;
        const float speed = foe->CurFoeData->moveConfig().speed;
        return speed > 0 && std::isfinite(speed);
    });
    // A defeat empties the stage and waits for the player's choice; that is no stall.
    if (someoneComes || GameGlobalData::isPause) {
        _stalledSeconds = 0;
        return false;
    }
    _stalledSeconds += elapseSeconds;
    if (_stalledSeconds < STALL_LIMIT_SECONDS) return false;

    MrgLog::LogError("the battle of chapter ", GameGlobalData::CurSelectChapter, ", stage ",
                     GameGlobalData::CurEnterLevelID + 1, " cannot go on: ",
                     foes.empty() ? "no foe has come" : "no foe on the stage can walk to the hero", " for ",
                     STALL_LIMIT_SECONDS, " s; back to the main screen");
    // Destroy frees this machine only after the registry's pass; nothing below touches it.
    LevelManager::Instance().Destroy();
    ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN);
    return true;
}

void LevelCommonState::OnUpdate(Vextor::Framework::Fsm::IFsm<LevelManager>& /*fsm*/, float elapseSeconds,
                                float /*realElapseSeconds*/) {
    LevelManager& level = LevelManager::Instance();
    if (level.waveData != nullptr) {
        // The list is the wave's own and must be consumed before its next update; the wave is
        // kept alive through createEnemy, which nothing there may drop, on the frames it is not empty.
        const std::vector<std::shared_ptr<FoeData>>& released = level.waveData->update(elapseSeconds);
        if (!released.empty()) {
            const std::shared_ptr<WaveData> wave = level.waveData;
            createEnemy(released);
        }
    }
    if (EndedBecauseStalled(elapseSeconds)) {
        return;
    }
    if (!EnemyManager::Instance().EnemyDict().empty()) {
        return;
    }
    // A defeat pauses the game from inside the same registry pass, after removing every foe;
    // handing out the next wave then would lose the interrupted one, which a continue must replay.
    if (GameGlobalData::isPause) {
        return;
    }
    ChangeWave();
    if (level.stageData == nullptr || !level.stageData->over) {
        return;
    }

    MrgLog::Log("通关了");
    const int stageLevel = level.GetChaperById(GameGlobalData::CurEnterLevelID).StageLevel;
    const int chapterIndex = GameGlobalData::CurSelectChapter - 1;
    if (chapterIndex >= 0 && chapterIndex < static_cast<int>(GameGlobalData::CurPassLeveList.size())) {
        int& passed = GameGlobalData::CurPassLeveList[static_cast<std::size_t>(chapterIndex)];
        if (passed < stageLevel) {
            passed = stageLevel;
        }
    } else {
        MrgLog::LogError("LevelCommonState: no saved progress slot for chapter ", GameGlobalData::CurSelectChapter);
    }

    saved_limits::SaturatingIncrement(GameGlobalData::CurEnterLevelID, saved_limits::MAX_STAGES_PER_CHAPTER);
    // Clearing the chapter's last stage wins it, however many stages it has. (Comparing with the
    // next entry's StageLevel missed a one-stage chapter: past the end the lookup gives the first
    // stage again, whose level is not below the one just cleared.)
    if (GameGlobalData::CurEnterLevelID >= GameJson::StageCount(GameGlobalData::CurSelectChapter)) {
        ApplicationFacade::Instance().SendNotification(Commands::GAME_SUCCESS);
        return;
    }
    // Start() replaces this very machine; the registry keeps it alive until the pass is over, and
    // nothing below touches it.
    if (level.Start()) {
        ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_INIT);
    }
}

}  // namespace flankfist
