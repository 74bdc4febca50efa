#include "game/progress/GameDataManager.h"

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/trace/Trace.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GamePrefsHelper.h"
#include "game/progress/PlayerUpgradeManager.h"

namespace flankfist {

void GameDataManager::InitData() {
    auto& prefs = GamePrefsHelper::Instance();
    GameGlobalData::gold = prefs.GetGold();
    GameGlobalData::diamond = prefs.GetDiamond();
    GameGlobalData::isSound = prefs.GetSound();
    GameGlobalData::IsShake = prefs.GetShake();
    GameGlobalData::UnLockLevelID = prefs.GetUnlockLevelID();
    GameGlobalData::CurWeaponType = prefs.GetWeaponType();
    PlayerUpgradeManager::Instance().Init();
    GameGlobalData::CurEnterLevelID = prefs.GetCurEnterLevelID();
    GameGlobalData::InitLevelList();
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

    if (!engine::prefs::Store().Save()) return false;
    engine::trace::Emit("save", [] {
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
        for (std::size_t i = 0; i < GameGlobalData::CurPassLeveList.size(); ++i) {
            keys.push_back(GameGlobalData::KEY_CUR_LEVEL_ID + std::to_string(i));
        }
        return engine::trace::Fields{{"keys", keys}};
    });
    return true;
}

}  // namespace flankfist
