/*
 * Copies the loaded game tables into maps by id and by chapter, answers row lookups from them, and
 * builds the stage to fight next. Init must run first, since lookups and stage building read those
 * maps. StartCreateBattle then takes over the entered stage index, and checkChapterOver turns the
 * selected chapter and that index into a StageData. Failed lookups fall back to a first or an
 * empty row, so callers get a row to read either way.
 */
#include "game/data/LevelData.h"

#include <string>

#include "game/config/ChapterStageConfig.h"
#include "game/config/GameJson.h"
#include "game/config/TableFormats.h"
#include "game/config/TableLookup.h"
#include "game/data/StageData.h"
#include "game/progress/GameGlobalData.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

template <class Row>
void Index(std::map<int, Row>& index, const std::vector<Row>& rows) {
    index.clear();
    for (const Row& row : rows) {
        // emplace leaves an existing key alone, so with ID 7 on two rows the first is kept and the
        // second only logged.
        if (!index.emplace(row.ID, row).second) {
            MrgLog::LogWarning(TableFormat<Row>::NAME, ".json: ID ", row.ID, " appears more than once; using its first row");
        }
    }
}

// The fallback is the table's first row in file order, not the smallest id in the index. A hit
// points into the index, so the reference must not be kept across another Init.
template <class Row>
const Row& Lookup(const std::map<int, Row>& index, const std::vector<Row>& rows, int id) {
    const auto it = index.find(id);
    if (it != index.end()) return it->second;
    if (rows.empty()) return EmptyRowOf<Row>();
    return rows.front();
}

const ChapterStruct& NoStage(int chapterId) {
    MrgLog::LogError("chapter ", chapterId, " has no stages");
    // Static, so the returned reference stays valid after the call.
    static const ChapterStruct empty{};
    return empty;
}

}  // namespace

void LevelData::Init() {
    ChapterList.clear();
    const auto& chapters = GameJson::ChapterJson;
    // The count comes from the last row alone: if it says 12, keys 1 to 12 are made, a chapter
    // without rows gets an empty list, and rows numbered above 12 are left out.
    const int chapterCount = chapters.empty() ? 0 : chapters.back().ChapterLevel;
    for (int k = 1; k <= chapterCount; ++k) {
        auto& stages = ChapterList[k];
        for (const ChapterStruct& row : chapters) {
            if (row.ChapterLevel == k) stages.push_back(row);
        }
    }
    Index(foeStruct, GameJson::FoeJson);
    Index(foeMoveStruct, GameJson::FoeMoveJson);
    Index(foeAttackStruct, GameJson::FoeAttackJson);
    Index(foeSkeletonStruct, GameJson::FoeSkeletonJson);
    Index(foeRageStruct, GameJson::FoeRageJson);
    Index(groupStruct, GameJson::GroupJson);
    Index(waveStruct, GameJson::WaveJson);
}

void LevelData::StartCreateBattle() { currentStageIndex = GameGlobalData::CurEnterLevelID; }

std::unique_ptr<StageData> LevelData::checkChapterOver() {
    const int chapter = GameGlobalData::CurSelectChapter;
    const auto it = ChapterList.find(chapter);
    if (it == ChapterList.end()) {
        MrgLog::LogError("no chapter ", chapter, " to fight (", ChapterList.size(), " chapters in the table)");
        return nullptr;
    }
    const auto& stages = it->second;
    // Running past the last stage is the normal end of a chapter, so it is not logged, unlike a
    // missing chapter.
    if (currentStageIndex < 0 || currentStageIndex >= static_cast<int>(stages.size())) return nullptr;
    auto config = std::make_shared<const ChapterStageConfig>(
        currentStageIndex, stages[static_cast<std::size_t>(currentStageIndex)], 1.0F, 1.0F, 1.0F);
    auto stage = std::make_unique<StageData>(std::move(config));
    stage->stageIndex = currentStageIndex;
    return stage;
}

const ChapterStruct& LevelData::GetChaperById(int id) const {
    return GetChaperById(GameGlobalData::CurSelectChapter, id);
}

const ChapterStruct& LevelData::GetChaperById(int chapterId, int id) const {
    const auto it = ChapterList.find(chapterId);
    // Init can leave a chapter with an empty list, where front() would be undefined, so both cases
    // go to the empty row.
    if (it == ChapterList.end() || it->second.empty()) return NoStage(chapterId);
    const auto& stages = it->second;
    if (id < 0 || id >= static_cast<int>(stages.size())) return stages.front();
    return stages[static_cast<std::size_t>(id)];
}

const ChapterStruct& LevelData::GetCurUnLockChaper() const { return GetChaperById(GameGlobalData::UnLockLevelID); }

const WaveStruct& LevelData::GetWaveById(int id) const { return Lookup(waveStruct, GameJson::WaveJson, id); }
const GroupStruct& LevelData::GetGroupById(int id) const { return Lookup(groupStruct, GameJson::GroupJson, id); }
const FoeBasicStruct& LevelData::GetBasicFoeById(int id) const { return Lookup(foeStruct, GameJson::FoeJson, id); }
const FoeMoveStruct& LevelData::GetMoveFoeById(int id) const { return Lookup(foeMoveStruct, GameJson::FoeMoveJson, id); }
const FoeAttackStruct& LevelData::GetAttackFoeById(int id) const {
    return Lookup(foeAttackStruct, GameJson::FoeAttackJson, id);
}
const FoeSkeletonStruct& LevelData::GetSkeletonFoeById(int id) const {
    return Lookup(foeSkeletonStruct, GameJson::FoeSkeletonJson, id);
}
const FoeRageStruct& LevelData::GetRageFoeById(int id) const {
    return Lookup(foeRageStruct, GameJson::FoeRageJson, id);
}

}  // namespace flankfist
