/*
 * Copies three live globals into a plain value that later changes cannot reach.
 */
#include "game/ui/result/ResultRecord.h"

#include "game/progress/GameGlobalData.h"

namespace flankfist {

ResultRecord ResultRecord::Now() {
    return {GameGlobalData::CurSelectChapter, GameGlobalData::CurEnterLevelID, GameGlobalData::CurLevelIsPass};
}

}  // namespace flankfist
