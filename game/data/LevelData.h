#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/config/TableRows.h"

namespace flankfist {

class StageData;

// The chapter, wave, group and foe tables indexed once at start-up, and the stage of the selected
// chapter to fight next. Owned by the level controller for the whole run. Main thread only.
class LevelData {
public:
    // Rebuilds every index from the loaded tables. Chapters 1 .. (the last chapter row's
    // ChapterLevel) each get their stage rows in file order; an id that appears twice in a table
    // keeps its first row (with a warning), as the lookups by id always have.
    void Init();
    void StartCreateBattle();
    // The stage at currentStageIndex of the selected chapter, or nothing when the index is past
    // the chapter's end (or the chapter does not exist, which is logged).
    std::unique_ptr<StageData> checkChapterOver();

    // Stage row `id` of the selected chapter; its first stage row when `id` is past the end.
    const ChapterStruct& GetChaperById(int id) const;
    // Stage row `id` of chapter `chapterId`; its first stage row when `id` is out of range.
    const ChapterStruct& GetChaperById(int chapterId, int id) const;
    const ChapterStruct& GetCurUnLockChaper() const;

    // The row under `id`; the table's first row when there is none.
    const WaveStruct& GetWaveById(int id) const;
    const GroupStruct& GetGroupById(int id) const;
    const FoeBasicStruct& GetBasicFoeById(int id) const;
    const FoeMoveStruct& GetMoveFoeById(int id) const;
    const FoeAttackStruct& GetAttackFoeById(int id) const;
    const FoeSkeletonStruct& GetSkeletonFoeById(int id) const;
    const FoeRageStruct& GetRageFoeById(int id) const;

    std::map<int, std::vector<ChapterStruct>> ChapterList;
    std::map<int, WaveStruct> waveStruct;
    std::map<int, GroupStruct> groupStruct;
    std::map<int, FoeBasicStruct> foeStruct;
    std::map<int, FoeMoveStruct> foeMoveStruct;
    std::map<int, FoeAttackStruct> foeAttackStruct;
    std::map<int, FoeSkeletonStruct> foeSkeletonStruct;
    std::map<int, FoeRageStruct> foeRageStruct;
    int currentStageIndex = 0;
};

}  // namespace flankfist
