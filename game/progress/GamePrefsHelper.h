#pragma once

#include <memory>
#include <string>

#include "game/progress/IPlayerPrefs.h"
#include "game/base/Singleton.h"

namespace flankfist {

// The saved values' keys and defaults. Each getter reads one key (the default when absent), each
// setter writes it; writing changes the store in memory, GameDataManager::SaveData puts it on
// disk. Main thread only.
class GamePrefsHelper : public Singleton<GamePrefsHelper> {
public:
    static constexpr const char* KEY_GOLD = "GameGold";
    static constexpr const char* KEY_DIAMOND = "GameDiamond";
    static constexpr const char* KEY_SOUND = "GameSound";
    static constexpr const char* KEY_SHAKE = "GameShake";
    static constexpr const char* KEY_UNLOCK_LEVEL_ID = "GameUnLockLevelID";
    static constexpr const char* KEY_CUR_ENTER_LEVEL_ID = "GametCurEnterLevelID";
    static constexpr const char* KEY_WEAPON_TYPE = "WeaponType";
    // A fresh install starts with this much gold.
    static constexpr const char* DEFAULT_GOLD = "1000";

    int GetUnlockLevelID();
    void SetUnlockLevelID(int value);
    int GetCurEnterLevelID();
    void SetCurEnterLevelID(int value);
    // "GameGold" is text. A text that is not a finite decimal number gives the default, with a
    // warning naming the text.
    double GetGold();
    // Writes the shortest decimal text that reads back to exactly `value`, in every locale.
    void SetGold(double value);
    float GetDiamond();
    void SetDiamond(float value);
    bool GetSound();
    void SetSound(bool value);
    bool GetShake();
    void SetShake(bool value);
    int GetWeaponType();
    void SetWeaponType(int value);

    // Gold as text and back, as stored under "GameGold".
    static std::string GoldText(double value);
    static bool ParseGold(const std::string& text, double& value);

private:
    friend class Singleton<GamePrefsHelper>;
    GamePrefsHelper();

    std::unique_ptr<IPlayerPrefs> _playerPrefs;
};

}  // namespace flankfist
