/*
 * Turns three level counters into bonuses, prices and purchases by reading rows of the GameJson
 * upgrade tables. The templates in the unnamed namespace hold the rules; the public methods mostly
 * just pick the table, its name and the counter. Init fills the counters from the preferences
 * store, a purchase changes one of them together with GameGlobalData::gold, and SaveDB puts them
 * back in the store. A second Init before SaveDB would replace freshly bought levels with the
 * stored ones.
 */
#include "game/progress/PlayerUpgradeManager.h"

#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/base/MrgLog.h"
#include "game/base/SavedLimits.h"

namespace flankfist {
namespace {

// The three tables follow one set of rules; these work on any of them.
template <class Row>
Row RowFor(const std::vector<Row>& table, int times, const char* tableName) {
    // back() on an empty vector is undefined, so a table without rows is logged and answered with
    // a value-initialised row.
    if (table.empty()) {
        MrgLog::LogError("upgrade table ", tableName, " has no rows");
        return Row{};
    }
    // Rows are matched by ID, not by position. With IDs 1, 2, 3 a count of 2 finds the second row;
    // 3 is not below the row count and goes straight to the last row; 0 matches no ID and ends
    // there too, so callers must treat 0 themselves.
    if (times < static_cast<int>(table.size())) {
        for (const Row& row : table) {
            if (row.ID == times) return row;
        }
    }
    return table.back();
}

// An empty table counts as finished even with nothing bought (0 >= 0), which makes CostAndUpgrade
// answer MAX_LEVEL before it can read a price from a default row.
template <class Row>
bool IsMax(const std::vector<Row>& table, int times) {
    return times >= static_cast<int>(table.size());
}

// Zero is answered here because RowFor(0) falls back to the last row when no row has ID 0, which
// would grant the full bonus for nothing.
template <class Row>
int Bonus(const std::vector<Row>& table, int times, const char* tableName) {
    return times == 0 ? 0 : RowFor(table, times, tableName).BaseValue;
}

// BaseValue is a running total, so the gain is a difference between two rows. With totals 10 and
// 25, level 0 gives 10, level 1 gives 25 - 10 = 15, and level 2, the last, gives 25.
template <class Row>
int NextIncrease(const std::vector<Row>& table, int times, const char* tableName) {
    if (IsMax(table, times)) return RowFor(table, times, tableName).BaseValue;
    if (times == 0) return RowFor(table, 1, tableName).BaseValue;
    return RowFor(table, times + 1, tableName).BaseValue - RowFor(table, times, tableName).BaseValue;
}

// With UnlockLv 1 and 3 in the first two rows, levels 1 and 2 both need chapter 1, as counts 0 and
// 1 read the same row; level 3 needs chapter 3.
template <class Row>
bool IsUnlock(const std::vector<Row>& table, int times, int curChapterLv, const char* tableName) {
    return RowFor(table, times == 0 ? 1 : times, tableName).UnlockLv <= curChapterLv;
}

// Charges the next level's price from the player's gold and raises `times`.
template <class Row>
int CostAndUpgrade(const std::vector<Row>& table, int& times, int curChapterLv, const char* tableName) {
    // The order of the checks decides which refusal is returned when several apply: last level,
    // then chapter, then gold. Nothing is changed until all three have passed.
    if (IsMax(table, times)) return PlayerUpgradeManager::MAX_LEVEL;
    if (!IsUnlock(table, times, curChapterLv, tableName)) return PlayerUpgradeManager::NOT_UNLOCKED;
    const double cost = RowFor(table, times + 1, tableName).CostCoin;
    // Gold equal to the price is enough: 100 gold buys a level costing 100 and leaves 0.
    if (GameGlobalData::gold < cost) return PlayerUpgradeManager::NO_ENOUGH_GOLD;
    GameGlobalData::gold -= cost;
    ++times;
    return PlayerUpgradeManager::BOUGHT;
}

// Calling an empty std::function throws, so a report that was not connected is skipped.
void Report(const PlayerUpgradeManager::UpgradeReport& report, int newLv) {
    if (report) report(newLv);
}

constexpr const char* HP_TABLE = "UpgradeHP";
constexpr const char* ACK_TABLE = "UpgradeAck";
constexpr const char* DEF_TABLE = "UpgradeDef";

}  // namespace

void PlayerUpgradeManager::SetUpgradeReports(UpgradeReport upgradeHp, UpgradeReport upgradeAck) {
    _upgradeHpReport = std::move(upgradeHp);
    _upgradeAckReport = std::move(upgradeAck);
}

void PlayerUpgradeManager::Init() {
    const auto& store = engine::prefs::Store();
    using saved_limits::ClampSaved;
    using saved_limits::MAX_UPGRADE_LEVELS;
    // A missing key reads as 0. The upper bound is a fixed limit, not the table's size; a counter
    // beyond the last row still works, since IsMax compares with >= and RowFor falls back to the
    // last row.
    upgradeHpTimes = ClampSaved(KEY_HP_TIMES, store.GetInt(KEY_HP_TIMES, 0), 0, MAX_UPGRADE_LEVELS);
    upgradeAckTimes = ClampSaved(KEY_ACK_TIMES, store.GetInt(KEY_ACK_TIMES, 0), 0, MAX_UPGRADE_LEVELS);
    upgradeDefTimes = ClampSaved(KEY_DEF_TIMES, store.GetInt(KEY_DEF_TIMES, 0), 0, MAX_UPGRADE_LEVELS);
}

// Writes the counters only. The gold a purchase took has to be saved along with them, or a reload
// would pair the new level with the old gold.
void PlayerUpgradeManager::SaveDB() {
    auto& store = engine::prefs::Store();
    store.SetInt(KEY_HP_TIMES, upgradeHpTimes);
    store.SetInt(KEY_ACK_TIMES, upgradeAckTimes);
    store.SetInt(KEY_DEF_TIMES, upgradeDefTimes);
}

UpgradeHPStruct PlayerUpgradeManager::GetHpJson(int times) const { return RowFor(GameJson::UpgradeHpJson, times, HP_TABLE); }
UpgradeAckStruct PlayerUpgradeManager::GetAckJson(int times) const {
    return RowFor(GameJson::UpgradeAckJson, times, ACK_TABLE);
}
UpgradeDefStruct PlayerUpgradeManager::GetDefJson(int times) const {
    return RowFor(GameJson::UpgradeDefJson, times, DEF_TABLE);
}

int PlayerUpgradeManager::GetHp() const { return Bonus(GameJson::UpgradeHpJson, upgradeHpTimes, HP_TABLE); }
int PlayerUpgradeManager::GetAck() const { return Bonus(GameJson::UpgradeAckJson, upgradeAckTimes, ACK_TABLE); }
int PlayerUpgradeManager::GetDef() const { return Bonus(GameJson::UpgradeDefJson, upgradeDefTimes, DEF_TABLE); }

int PlayerUpgradeManager::GetNextHp() const { return NextIncrease(GameJson::UpgradeHpJson, upgradeHpTimes, HP_TABLE); }
int PlayerUpgradeManager::GetNextAck() const {
    return NextIncrease(GameJson::UpgradeAckJson, upgradeAckTimes, ACK_TABLE);
}

// At the last level the count plus one lies past the table, so this gives the last row's price
// again, not zero; check isMaxHpLv before offering it.
int PlayerUpgradeManager::GetNextHpTimesCost() const { return GetHpJson(upgradeHpTimes + 1).CostCoin; }
int PlayerUpgradeManager::GetNextAckTimesCost() const { return GetAckJson(upgradeAckTimes + 1).CostCoin; }

bool PlayerUpgradeManager::isMaxHpLv() const { return IsMax(GameJson::UpgradeHpJson, upgradeHpTimes); }
bool PlayerUpgradeManager::isMaxAckLv() const { return IsMax(GameJson::UpgradeAckJson, upgradeAckTimes); }
bool PlayerUpgradeManager::isMaxDefLv() const { return IsMax(GameJson::UpgradeDefJson, upgradeDefTimes); }

bool PlayerUpgradeManager::IsUnlockHp(int curChapterLv) const {
    return IsUnlock(GameJson::UpgradeHpJson, upgradeHpTimes, curChapterLv, HP_TABLE);
}
bool PlayerUpgradeManager::IsUnlockAck(int curChapterLv) const {
    return IsUnlock(GameJson::UpgradeAckJson, upgradeAckTimes, curChapterLv, ACK_TABLE);
}
bool PlayerUpgradeManager::IsUnlockDef(int curChapterLv) const {
    return IsUnlock(GameJson::UpgradeDefJson, upgradeDefTimes, curChapterLv, DEF_TABLE);
}

int PlayerUpgradeManager::CostAndUpgradeHp(int curChapterLv) {
    const int result = CostAndUpgrade(GameJson::UpgradeHpJson, upgradeHpTimes, curChapterLv, HP_TABLE);
    // Runs after the charge and the increment, so the report receives the new level, and refusals
    // are not reported.
    if (result == BOUGHT) Report(_upgradeHpReport, upgradeHpTimes);
    return result;
}

int PlayerUpgradeManager::CostAndUpgradeAck(int curChapterLv) {
    const int result = CostAndUpgrade(GameJson::UpgradeAckJson, upgradeAckTimes, curChapterLv, ACK_TABLE);
    if (result == BOUGHT) Report(_upgradeAckReport, upgradeAckTimes);
    return result;
}

// No screen offers defence. Should one, it pays the row's price like the other two (a free level
// would be a gift nobody meant); there is no analytics event for it.
int PlayerUpgradeManager::CostAndUpgradeDef(int curChapterLv) {
    return CostAndUpgrade(GameJson::UpgradeDefJson, upgradeDefTimes, curChapterLv, DEF_TABLE);
}

}  // namespace flankfist
