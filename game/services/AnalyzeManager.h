#pragma once

#include <string>

#include "game/services/EventParams.h"
#include "game/base/Singleton.h"

namespace flankfist {

// The game's analytics events. Each event's parameters start with the common ones — "gold",
// "diamond", "level" (the stage index), "chapter" (the highest unlocked chapter) — then its own;
// every event goes to both services (AnalyzeSdk) as "key@value" arguments and as the map.
class AnalyzeManager : public Singleton<AnalyzeManager> {
public:
    // "LvStart"; "LvSuc" (revive) or "LvFail" (revive, waveId); "LvRevive" (waveId) when `revive`.
    // `enterLv` and `reviveWaveId` are not sent.
    void Level(bool pass, int enterLv, int waveId, bool revive, int reviveWaveId);
    // The same events with "Repeat" after their names.
    void LevelRepeat(bool pass, int enterLv, int waveId, bool revive, int reviveWaveId);
    void ShowADSVedio(const std::string& path);
    void ShowADSInt(const std::string& path);
    // `newLv` is not sent.
    void UpgradeAck(int newLv);
    void UpgradeHp(int newLv);
    void WeaponTryFree(int weaponId);
    void WeaponTryADS(int weaponId);
    void WeaponEquip(int weaponId);
    void WeaponUp(int weaponId, int curLv);
    void WeaponResolve(int weaponId, int curLv);

    // The common parameters as of now.
    static EventParams CommonParams();

private:
    friend class Singleton<AnalyzeManager>;
    AnalyzeManager() = default;

    void LevelEvents(const std::string& suffix, bool pass, int waveId, bool revive);
    void Send(const std::string& eventName, const EventParams& extra);
};

}  // namespace flankfist
