#pragma once

#include <memory>
#include <string>

#include "game/config/TableRows.h"
#include "game/data/LevelData.h"
#include "game/fsm/IFsm.h"
#include "engine/core/Signal.h"
#include "game/base/Singleton.h"

namespace flankfist {

class StageData;
class WaveData;

// The battle controller: owns the level tables, starts the battle for the selected chapter entry
// and runs the level machine "LevelFsm", whose one state (LevelCommonState) releases the foes of
// each wave, moves to the next wave when the stage is clear and ends the stage or the chapter.
// Main thread only.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* FSM_KEY = "LevelFsm";

    // Indexes the level tables; once at start-up, after the tables are loaded.
    void Init();
    // Drops any running battle and starts the one for GameGlobalData::CurEnterLevelID of the
    // selected chapter; returns whether a battle runs now. With no such stage (the index past the
    // chapter's end, or no registry) no machine is left behind: the error is logged and the game
    // returns to the main entry ("GAME_MAIN"). Safe to call from inside the level machine's own
    // update (the registry frees the old machine only after the pass).
    bool Start();
    // Ends the battle: the level machine, every foe, the stage and the wave. Harmless when idle.
    void Destroy();
    // Removes every foe but keeps the machine, the stage and the wave (a lost battle).
    void EndBattle();
    // A continue: the interrupted wave restarts from its beginning; missing parts are skipped.
    void triggerHeroRevive();

    const ChapterStruct& GetChaperById(int id) const { return LevelBaseData.GetChaperById(id); }
    const ChapterStruct& GetChaperById(int chapterId, int id) const {
        return LevelBaseData.GetChaperById(chapterId, id);
    }
    const FoeBasicStruct& GetBasicFoeById(int id) const { return LevelBaseData.GetBasicFoeById(id); }
    const FoeRageStruct& GetRageFoeById(int id) const { return LevelBaseData.GetRageFoeById(id); }
    const FoeMoveStruct& GetMoveFoeById(int id) const { return LevelBaseData.GetMoveFoeById(id); }
    const FoeAttackStruct& GetAttackFoeById(int id) const { return LevelBaseData.GetAttackFoeById(id); }
    const FoeSkeletonStruct& GetSkeletonFoeById(int id) const { return LevelBaseData.GetSkeletonFoeById(id); }
    const GroupStruct& GetGroupById(int id) const { return LevelBaseData.GetGroupById(id); }
    const WaveStruct& GetWaveById(int id) const { return LevelBaseData.GetWaveById(id); }

    // Whether the level machine is registered right now.
    bool IsFighting() const;

    LevelData LevelBaseData;
    // The stage and wave being fought; null while idle.
    std::shared_ptr<StageData> stageData;
    std::shared_ptr<WaveData> waveData;

private:
    friend class Singleton<LevelManager>;
    friend class LevelCommonState;
    LevelManager() = default;

    // A foe's death during a battle: one more kill for the stage, told to the battle screen.
    void CountKill();

    Vextor::Framework::Fsm::IFsm<LevelManager>* _fsm = nullptr;
    engine::Signal<>::Handle _killHandle = 0;  // on EnemyManager's enemyKilledEvent while a battle runs
    std::string _fsmKey = FSM_KEY;
};

}  // namespace flankfist
