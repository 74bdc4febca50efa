#pragma once

#include <functional>

#include "game/config/TableRows.h"
#include "game/base/Singleton.h"

namespace flankfist {

// The three bought-upgrade counters (health, attack, defence) and the rules for what a level is
// worth, costs and needs. Levels are rows of the UpgradeHP / UpgradeAck / UpgradeDef tables; a
// row's BaseValue is the property's whole bonus at that level. Purchases change the counters and
// GameGlobalData::gold in memory only; GameDataManager saves them. Main thread only.
class PlayerUpgradeManager : public Singleton<PlayerUpgradeManager> {
public:
    // Purchase results.
    static constexpr int BOUGHT = 1;
    static constexpr int MAX_LEVEL = -1;
    static constexpr int NOT_UNLOCKED = -2;
    static constexpr int NO_ENOUGH_GOLD = -3;

    static constexpr const char* KEY_HP_TIMES = "upgradeHpTimes";
    static constexpr const char* KEY_ACK_TIMES = "upgradeAckTimes";
    static constexpr const char* KEY_DEF_TIMES = "upgradeDefTimes";

    // Receives the new level after a health or attack purchase (the analytics report). Start-up
    // connects it; until then purchases are reported nowhere.
    using UpgradeReport = std::function<void(int newLv)>;
    void SetUpgradeReports(UpgradeReport upgradeHp, UpgradeReport upgradeAck);

    void Init();
    void SaveDB();

    int GetUpgradeHpTimes() const { return upgradeHpTimes; }
    int GetUpgradeAckTimes() const { return upgradeAckTimes; }
    int GetUpgradeDefTimes() const { return upgradeDefTimes; }

    // The row for a level count: the row whose ID equals `times` when times is below the row
    // count, else (or when no row has that ID) the last row.
    UpgradeHPStruct GetHpJson(int times) const;
    UpgradeAckStruct GetAckJson(int times) const;
    UpgradeDefStruct GetDefJson(int times) const;

    // The property's current bonus: 0 with no level bought.
    int GetHp() const;
    int GetAck() const;
    int GetDef() const;
    // What the next level adds; at the last level the whole bonus.
    int GetNextHp() const;
    int GetNextAck() const;
    int GetNextHpTimesCost() const;
    int GetNextAckTimesCost() const;
    bool isMaxHpLv() const;
    bool isMaxAckLv() const;
    bool isMaxDefLv() const;
    // May the next level be bought with chapter `curChapterLv` unlocked? The requirement is the
    // UnlockLv of the level already owned (of the first row while none is owned).
    bool IsUnlockHp(int curChapterLv) const;
    bool IsUnlockAck(int curChapterLv) const;
    bool IsUnlockDef(int curChapterLv) const;
    // One of the purchase results; a failed purchase changes nothing.
    int CostAndUpgradeHp(int curChapterLv);
    int CostAndUpgradeAck(int curChapterLv);
    int CostAndUpgradeDef(int curChapterLv);

    int upgradeHpTimes = 0;
    int upgradeAckTimes = 0;
    int upgradeDefTimes = 0;

private:
    friend class Singleton<PlayerUpgradeManager>;
    PlayerUpgradeManager() = default;

    UpgradeReport _upgradeHpReport;
    UpgradeReport _upgradeAckReport;
};

}  // namespace flankfist
