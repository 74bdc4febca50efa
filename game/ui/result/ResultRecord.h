#pragma once

namespace flankfist {

// What the result screen reports, taken when "GAME_RESULT" asks for the screen: a first showing
// fills the screen a frame or more later, after "GAME_SUCCESS" has already moved the stage index
// on, and must still name the stage that was played.
struct ResultRecord {
    int chapter = 0;       // CurSelectChapter
    int enterLevelId = 0;  // CurEnterLevelID: stages cleared before the battle ended
    bool isPass = false;   // the chapter was completed

    // The live values of GameGlobalData.
    static ResultRecord Now();
};

}  // namespace flankfist
