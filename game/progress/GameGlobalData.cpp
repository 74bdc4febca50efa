/*
 * Defines the service identifiers from build settings and moves each chapter's cleared-stage value
 * between CurPassLeveList and the preferences store. The chapter table sets the list's length on
 * loading, and the list's own length decides how many keys saving writes. Both directions build
 * the key from the same prefix and the 0-based chapter index. The setters change the store in
 * memory; writing the file is left to the caller.
 */
#include "game/progress/GameGlobalData.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "game/config/GameJson.h"
#include "game/base/MrgLog.h"
#include "game/base/SavedLimits.h"

// The service identifiers are build settings: CMake cache entries (FLANKFIST_AD_APPKEY and the
// others, checked for their formats when the build is configured; see docs/SERVICES.md) passed as
// compile definitions. They are credentials of the operator's accounts: never log them.
#ifndef FLANKFIST_AD_APPKEY
#define FLANKFIST_AD_APPKEY ""
#endif
#ifndef FLANKFIST_AD_SECRET
#define FLANKFIST_AD_SECRET ""
#endif
#ifndef FLANKFIST_AD_CHANNEL
#define FLANKFIST_AD_CHANNEL ""
#endif
#ifndef FLANKFIST_AD_UMENKEY
#define FLANKFIST_AD_UMENKEY ""
#endif
#ifndef FLANKFIST_AD_INTER
#define FLANKFIST_AD_INTER ""
#endif
#ifndef FLANKFIST_AD_VEDIO
#define FLANKFIST_AD_VEDIO ""
#endif
#ifndef FLANKFIST_UM_CHANNEL
#define FLANKFIST_UM_CHANNEL ""
#endif

namespace flankfist {
// These views point at string literals, which live as long as the process, so nothing has to own
// the text.
const std::string_view GameGlobalData::AD_APPKEY = FLANKFIST_AD_APPKEY;
const std::string_view GameGlobalData::AD_SECRET = FLANKFIST_AD_SECRET;
const std::string_view GameGlobalData::AD_CHANNEL = FLANKFIST_AD_CHANNEL;
const std::string_view GameGlobalData::AD_UMENKEY = FLANKFIST_AD_UMENKEY;
const std::string_view GameGlobalData::AD_INTER = FLANKFIST_AD_INTER;
const std::string_view GameGlobalData::AD_VEDIO = FLANKFIST_AD_VEDIO;
// Has no compile definition of its own, unlike its neighbours, so no build setting changes it.
const std::string_view GameGlobalData::AD_BANNER = "";
const std::string_view GameGlobalData::UM_CHANNEL = FLANKFIST_UM_CHANNEL;

std::string GameGlobalData::GetGaid() {
    // Calling an empty std::function would throw, so a source that is not installed is caught
    // here.
    if (WithOutSDK || !_advertisingIdSource) return {};
    return _advertisingIdSource();
}

// Replaces any earlier source; an empty function makes GetGaid return an empty text again.
void GameGlobalData::SetAdvertisingIdSource(std::function<std::string()> source) {
    _advertisingIdSource = std::move(source);
}

void GameGlobalData::InitLevelList() {
    // back() on an empty vector is undefined, so the table is checked before its last row is read.
    if (GameJson::ChapterJson.empty()) {
        MrgLog::LogWarning("the chapter table is empty; no chapter progress loaded");
        return;
    }
    // The table is ordered by chapter, so the last row's chapter is the number of chapters.
    const int chapters = GameJson::ChapterJson.back().ChapterLevel;
    // A last row with chapter 3 reads the keys ending in 0, 1 and 2, for chapters 1 to 3.
    for (int i = 0; i < chapters; ++i) CurPassLeveList.push_back(GetCurLevelId(i));
}

void GameGlobalData::SaveLevelList() {
    for (std::size_t i = 0; i < CurPassLeveList.size(); ++i) SetCurLevelId(static_cast<int>(i), CurPassLeveList[i]);
}

int GameGlobalData::GetCurLevelId(int chapter) {
    const std::string key = KEY_CUR_LEVEL_ID + std::to_string(chapter);
    // A missing key reads as 0, nothing cleared. Stage levels count from 1, so
    // MAX_STAGES_PER_CHAPTER itself is a valid value.
    return saved_limits::ClampSaved(key, engine::prefs::Store().GetInt(key, 0), 0, saved_limits::MAX_STAGES_PER_CHAPTER);
}

void GameGlobalData::SetCurLevelId(int id, int lv) { engine::prefs::Store().SetInt(KEY_CUR_LEVEL_ID + std::to_string(id), lv); }

// Repeats the initialisers in the header, so a changed start value has to be changed in both
// places. The preferences store is not touched.
void GameGlobalData::ResetToStart() {
    gold = 0;
    diamond = 0;
    isSound = false;
    IsShake = false;
    isPause = false;
    UnLockLevelID = 1;
    CurEnterLevelID = 1;
    CurLevelIsPass = false;
    CurPassLeveList.clear();
    CurSelectChapter = 0;
    HeroID = 1;
    PropertyName = {"ATTACK:", "HEALTH:", "GOLD:", "MINERAL:"};
    CurWeaponType = 0;
    InitAd = false;
    WithOutSDK = false;
    IsGameTest = false;
    IsMatchTopScreen = false;
}

}  // namespace flankfist
