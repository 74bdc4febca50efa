#pragma once

#include <string>

namespace flankfist {

// The picture key of chapter `chapter`'s entry on the main screen, the picture of the backdrop its
// first stage is fought on ("Assets.Project.Sprites.selectLevelBg_<BgID>.png", as the main
// screen's "selectLevelBg" template lists them); "" when the chapter table has no such chapter.
std::string ChapterPictureKey(int chapter);

}  // namespace flankfist
