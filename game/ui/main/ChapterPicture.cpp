/*
 * Builds a picture key from the backdrop number of a chapter's first stage.
 */
#include "game/ui/main/ChapterPicture.h"

#include "game/level/LevelManager.h"

namespace flankfist {

std::string ChapterPictureKey(int chapter) {
    const LevelManager& levels = LevelManager::Instance();
    // Tested first, so an unknown chapter never reaches the stage lookup below.
    if (levels.LevelBaseData.ChapterList.count(chapter) == 0) return {};
    const int backdrop = levels.GetChaperById(chapter, 0).BgID;
    return "Assets.Project.Sprites.selectLevelBg_" + std::to_string(backdrop) + ".png";
}

}  // namespace flankfist
