/*
 * Turns game happenings into named analytics events. The public event methods only choose a name
 * and the extra parameters; Send puts the common ones in front and hands the result to AnalyzeSdk
 * in two forms. Level and LevelRepeat go through LevelEvents, which sends a small group of events
 * for one run.
 */
#include "game/services/AnalyzeManager.h"

#include <vector>

#include "game/config/GameUtils.h"
#include "game/progress/GameGlobalData.h"
#include "game/services/AnalyzeSdk.h"

namespace flankfist {

EventParams AnalyzeManager::CommonParams() {
    return {{"gold", GameUtils::DoubleToUnit3(GameGlobalData::gold)},
            {"diamond", GameUtils::FloatToUnit(GameGlobalData::diamond)},
            {"level", std::to_string(GameGlobalData::CurEnterLevelID)},
            {"chapter", std::to_string(GameGlobalData::UnLockLevelID)}};
}

void AnalyzeManager::Send(const std::string& eventName, const EventParams& extra) {
    // Read anew for each event, so the values are those at the time of sending. The extras are
    // appended without a check for repeated names, so a caller must not reuse a common name such
    // as "level".
    EventParams params = CommonParams();
    params.insert(params.end(), extra.begin(), extra.end());
    std::vector<std::string> args;
    args.reserve(params.size());
    // A level of 3 becomes "level@3". The separator must stay the one AnalyzeSdk::Init sets, which
    // OnEventByArgs passes along with these strings.
    for (const auto& [key, value] : params) args.push_back(key + "@" + value);
    AnalyzeSdk::Instance().OnEventByArgs(eventName, args);
    AnalyzeSdk::Instance().FireBaseOnEvent(eventName, params);
}

// The start is sent together with the outcome. A run lost at wave 3 after a revive, with an empty
// suffix, gives LvStart, then LvFail with revive 1 and waveId 3, then LvRevive with waveId 3.
void AnalyzeManager::LevelEvents(const std::string& suffix, bool pass, int waveId, bool revive) {
    const std::string reviveText = revive ? "1" : "0";
    Send("LvStart" + suffix, {});
    if (pass) {
        Send("LvSuc" + suffix, {{"revive", reviveText}});
    } else {
        Send("LvFail" + suffix, {{"revive", reviveText}, {"waveId", std::to_string(waveId)}});
    }
    if (revive) Send("LvRevive" + suffix, {{"waveId", std::to_string(waveId)}});
}

void AnalyzeManager::Level(bool pass, int, int waveId, bool revive, int) { LevelEvents("", pass, waveId, revive); }

void AnalyzeManager::LevelRepeat(bool pass, int, int waveId, bool revive, int) {
    LevelEvents("Repeat", pass, waveId, revive);
}

void AnalyzeManager::ShowADSVedio(const std::string& path) { Send("ShowADSVedio", {{"path", path}}); }
void AnalyzeManager::ShowADSInt(const std::string& path) { Send("ShowADSInt", {{"path", path}}); }
void AnalyzeManager::UpgradeAck(int) { Send("UpgradeAck", {}); }
void AnalyzeManager::UpgradeHp(int) { Send("UpgradeHp", {}); }
void AnalyzeManager::WeaponTryFree(int weaponId) { Send("WeaponTryFree", {{"weaponId", std::to_string(weaponId)}}); }
void AnalyzeManager::WeaponTryADS(int weaponId) { Send("WeaponTryADS", {{"weaponId", std::to_string(weaponId)}}); }
void AnalyzeManager::WeaponEquip(int weaponId) { Send("WeaponEquip", {{"weaponId", std::to_string(weaponId)}}); }

void AnalyzeManager::WeaponUp(int weaponId, int curLv) {
    Send("WeaponUp", {{"weaponId", std::to_string(weaponId)}, {"curLv", std::to_string(curLv)}});
}

void AnalyzeManager::WeaponResolve(int weaponId, int curLv) {
    Send("WeaponResolve", {{"weaponId", std::to_string(weaponId)}, {"curLv", std::to_string(curLv)}});
}

}  // namespace flankfist
