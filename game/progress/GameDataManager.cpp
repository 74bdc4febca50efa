/*
 * Moves progress between GameGlobalData's fields and the preferences store. Loading passes gold,
 * diamond and the level numbers through ClampSaved with their limits, then loads the upgrades and
 * the per-chapter list. Saving works in two steps: the setters change the store in memory, then
 * one Save writes it to its file. A reset deletes the keys that saving writes and loads again
 * through InitData, so the values come back by the same path as at start-up.
 */
#include "game/progress/GameDataManager.h"

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/trace/Trace.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GamePrefsHelper.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/base/SavedLimits.h"

namespace flankfist {

void GameDataManager::InitData() {
    auto& prefs = GamePrefsHelper::Instance();
    using namespace saved_limits;
    GameGlobalData::gold = ClampSaved(GamePrefsHelper::KEY_GOLD, prefs.GetGold(), 0.0, MAX_GOLD);
    // Diamond is a float but shares gold's upper limit, so it is widened to double for the clamp
    // and narrowed again afterwards.
    GameGlobalData::diamond =
        static_cast<float>(ClampSaved(GamePrefsHelper::KEY_DIAMOND, static_cast<double>(prefs.GetDiamond()), 0.0, MAX_GOLD));
    GameGlobalData::isSound = prefs.GetSound();
    GameGlobalData::IsShake = prefs.GetShake();
    // One past the last chapter is what winning the last chapter leaves behind.
    GameGlobalData::UnLockLevelID =
        ClampSaved(GamePrefsHelper::KEY_UNLOCK_LEVEL_ID, prefs.GetUnlockLevelID(), 1, MAX_CHAPTERS + 1);
    GameGlobalData::CurWeaponType = prefs.GetWeaponType();
    PlayerUpgradeManager::Instance().Init();
    // The index is 0-based, so 0 is valid. The upper bound admits one past the last index of a
    // full chapter, a case LevelManager::Start handles itself.
    GameGlobalData::CurEnterLevelID =
        ClampSaved(GamePrefsHelper::KEY_CUR_ENTER_LEVEL_ID, prefs.GetCurEnterLevelID(), 0, MAX_STAGES_PER_CHAPTER);
    // This appends to CurPassLeveList, so the list has to be empty here. A second InitData without
    // the clear in ResetProgress would turn 3 chapters into 6 entries.
    GameGlobalData::InitLevelList();
}

namespace {

// Every key SaveData writes, for a list of `chapters` chapters.
std::vector<std::string> ProgressKeys(std::size_t chapters) {
    // Has to grow together with SaveData: a key written there but absent here would survive
    // ResetProgress and be loaded again.
    std::vector<std::string> keys = {GamePrefsHelper::KEY_GOLD,
                                     GamePrefsHelper::KEY_DIAMOND,
                                     GamePrefsHelper::KEY_SHAKE,
                                     GamePrefsHelper::KEY_SOUND,
                                     GamePrefsHelper::KEY_UNLOCK_LEVEL_ID,
                                     GamePrefsHelper::KEY_WEAPON_TYPE,
                                     PlayerUpgradeManager::KEY_HP_TIMES,
                                     PlayerUpgradeManager::KEY_ACK_TIMES,
                                     PlayerUpgradeManager::KEY_DEF_TIMES,
                                     GamePrefsHelper::KEY_CUR_ENTER_LEVEL_ID};
    for (std::size_t i = 0; i < chapters; ++i) {
        // Two chapters give GameCurLevelId0 and GameCurLevelId1, the names SetCurLevelId builds.
        keys.push_back(GameGlobalData::KEY_CUR_LEVEL_ID + std::to_string(i));
    }
    return keys;
}

}  // namespace

bool GameDataManager::ResetProgress() {
    auto& store = engine::prefs::Store();
    // Built before the list is cleared below, because its length decides how many chapter keys are
    // deleted.
    const auto keys = ProgressKeys(GameGlobalData::CurPassLeveList.size());
    // Taken out of a copy first, so a failed write leaves the store in memory as it was.
    engine::prefs::PrefsStore before = store;
    for (const std::string& key : keys) store.DeleteKey(key);
    if (!store.Save()) {
        store = std::move(before);
        return false;
    }
    GameGlobalData::CurPassLeveList.clear();
    InitData();
    engine::trace::Emit("reset-progress", [&] { return engine::trace::Fields{{"keys", keys}}; });
    return true;
}

bool GameDataManager::SaveData() {
    auto& prefs = GamePrefsHelper::Instance();
    prefs.SetGold(GameGlobalData::gold);
    prefs.SetDiamond(GameGlobalData::diamond);
    prefs.SetShake(GameGlobalData::IsShake);
    prefs.SetSound(GameGlobalData::isSound);
    prefs.SetUnlockLevelID(GameGlobalData::UnLockLevelID);
    prefs.SetWeaponType(GameGlobalData::CurWeaponType);
    PlayerUpgradeManager::Instance().SaveDB();
    prefs.SetCurEnterLevelID(GameGlobalData::CurEnterLevelID);
    GameGlobalData::SaveLevelList();

    // A failed write returns before the trace, so "save" is emitted only after the store reported
    // success.
    if (!engine::prefs::Store().Save()) return false;
    engine::trace::Emit("save", [] {
        const auto keys = ProgressKeys(GameGlobalData::CurPassLeveList.size());
        return engine::trace::Fields{{"keys", keys}};
    });
    return true;
}

}  // namespace flankfist
