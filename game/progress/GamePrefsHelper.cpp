/*
 * Ties each saved value to its key and default and passes it on to a GamePrefs. Gold alone is
 * converted on the way: GoldText writes it as text and ParseGold checks it when it is read back.
 * Range limits are not applied here but in GameDataManager::InitData.
 */
#include "game/progress/GamePrefsHelper.h"

#include <charconv>
#include <cmath>

#include "game/progress/GamePrefs.h"
#include "game/base/MrgLog.h"

namespace flankfist {

GamePrefsHelper::GamePrefsHelper() : _playerPrefs(std::make_unique<GamePrefs>()) {}

int GamePrefsHelper::GetUnlockLevelID() { return _playerPrefs->GetInt(KEY_UNLOCK_LEVEL_ID, 1); }
void GamePrefsHelper::SetUnlockLevelID(int value) { _playerPrefs->SetInt(KEY_UNLOCK_LEVEL_ID, value); }

int GamePrefsHelper::GetCurEnterLevelID() { return _playerPrefs->GetInt(KEY_CUR_ENTER_LEVEL_ID, 1); }
void GamePrefsHelper::SetCurEnterLevelID(int value) { _playerPrefs->SetInt(KEY_CUR_ENTER_LEVEL_ID, value); }

double GamePrefsHelper::GetGold() {
    // The preferences interface has no double, and a float would lose gold: 16777217 would come
    // back as 16777216.
    const std::string text = _playerPrefs->GetString(KEY_GOLD, DEFAULT_GOLD);
    double gold = 0;
    if (ParseGold(text, gold)) return gold;
    MrgLog::LogWarning("saved gold \"", text, "\" under \"", KEY_GOLD, "\" is not a number; using ", DEFAULT_GOLD);
    // The result is not checked, so DEFAULT_GOLD has to stay a text that ParseGold accepts.
    ParseGold(DEFAULT_GOLD, gold);
    return gold;
}

void GamePrefsHelper::SetGold(double value) { _playerPrefs->SetString(KEY_GOLD, GoldText(value)); }

float GamePrefsHelper::GetDiamond() { return _playerPrefs->GetFloat(KEY_DIAMOND, 0.0F); }
void GamePrefsHelper::SetDiamond(float value) { _playerPrefs->SetFloat(KEY_DIAMOND, value); }

// Sound and vibration are on when nothing is saved, although the GameGlobalData fields start as
// false until InitData runs.
bool GamePrefsHelper::GetSound() { return _playerPrefs->GetBool(KEY_SOUND, true); }
void GamePrefsHelper::SetSound(bool value) { _playerPrefs->SetBool(KEY_SOUND, value); }

bool GamePrefsHelper::GetShake() { return _playerPrefs->GetBool(KEY_SHAKE, true); }
void GamePrefsHelper::SetShake(bool value) { _playerPrefs->SetBool(KEY_SHAKE, value); }

int GamePrefsHelper::GetWeaponType() { return _playerPrefs->GetInt(KEY_WEAPON_TYPE, 0); }
void GamePrefsHelper::SetWeaponType(int value) { _playerPrefs->SetInt(KEY_WEAPON_TYPE, value); }

std::string GamePrefsHelper::GoldText(double value) {
    // to_chars ignores the locale and picks the shortest text that reads back to the same double.
    char buffer[64];
    // The shortest form of a double needs at most 24 characters, so 64 suffice and the error code
    // is not examined. to_chars adds no terminator; result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool GamePrefsHelper::ParseGold(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // The whole text has to be used up: "12x" parses as 12 but stops before the x and is refused.
    // "inf" and "nan" parse without error, so isfinite turns them away. On failure `value` keeps
    // what it held.
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace flankfist
