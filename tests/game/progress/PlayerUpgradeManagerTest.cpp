/*
 * Checks how PlayerUpgradeManager sells hp, attack and defence levels for gold. The fixture gives
 * all three upgrades the same three-row table and records the levels reported after hp and attack
 * purchases. Tests set the gold and the owned counters directly, try a purchase, then compare the
 * result code, the remaining gold and the counter. The manager is a singleton, so the counters and
 * callbacks outlive a test unless the base fixture resets them.
 */
#include "game/progress/PlayerUpgradeManager.h"

#include "engine/prefs/Prefs.h"
#include "tests/game/progress/ProgressFixture.h"

namespace flankfist {
namespace {

// Works for each upgrade table because the row types share these four field names; the numbers in
// an array must follow the order ID, UnlockLv, BaseValue, CostCoin.
template <class Row>
std::vector<Row> Rows(std::initializer_list<std::array<int, 4>> values) {
    std::vector<Row> rows;
    for (const auto& v : values) {
        Row row;
        row.ID = v[0];
        row.UnlockLv = v[1];
        row.BaseValue = v[2];
        row.CostCoin = v[3];
        rows.push_back(row);
    }
    return rows;
}

// (ID, UnlockLv, BaseValue, CostCoin)
constexpr std::initializer_list<std::array<int, 4>> THREE_LEVELS = {{1, 1, 10, 100}, {2, 1, 25, 250}, {3, 2, 45, 500}};

class PlayerUpgradeManagerTest : public testing::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        GameJson::UpgradeHpJson = Rows<UpgradeHPStruct>(THREE_LEVELS);
        GameJson::UpgradeAckJson = Rows<UpgradeAckStruct>(THREE_LEVELS);
        GameJson::UpgradeDefJson = Rows<UpgradeDefStruct>(THREE_LEVELS);
        // Both callbacks capture this fixture while the manager lives on after it, so they must be
        // replaced before the fixture is destroyed; ResetProgressGlobals sets empty ones.
        manager.SetUpgradeReports([this](int lv) { hpReports.push_back(lv); },
                                  [this](int lv) { ackReports.push_back(lv); });
    }

    PlayerUpgradeManager& manager = PlayerUpgradeManager::Instance();
    std::vector<int> hpReports;
    std::vector<int> ackReports;
};

TEST_F(PlayerUpgradeManagerTest, BuyingTheFirstLevel) {
    GameGlobalData::gold = 1000;
    EXPECT_EQ(manager.GetHp(), 0);
    EXPECT_EQ(manager.GetNextHp(), 10);
    EXPECT_EQ(manager.GetNextHpTimesCost(), 100);

    EXPECT_EQ(manager.CostAndUpgradeHp(1), PlayerUpgradeManager::BOUGHT);
    EXPECT_EQ(GameGlobalData::gold, 900);
    EXPECT_EQ(manager.GetUpgradeHpTimes(), 1);
    EXPECT_EQ(manager.GetHp(), 10);
    // BaseValue is the total at a level, while GetNextHp gives the gain from the next one: 25 - 10
    // = 15.
    EXPECT_EQ(manager.GetNextHp(), 15);
    EXPECT_EQ(manager.GetNextHpTimesCost(), 250);
    EXPECT_EQ(hpReports, std::vector<int>{1});
    EXPECT_TRUE(ackReports.empty());
}

TEST_F(PlayerUpgradeManagerTest, TheUnlockRequirementIsTheOwnedLevels) {
    GameGlobalData::gold = 1000;
    manager.upgradeHpTimes = 2;
    EXPECT_TRUE(manager.IsUnlockHp(1));  // row 2 asks for chapter 1, not row 3's chapter 2
    EXPECT_EQ(manager.CostAndUpgradeHp(1), PlayerUpgradeManager::BOUGHT);
    // The unlock check uses row 2, but the price and the new value come from row 3, the level
    // being bought: 1000 - 500 = 500.
    EXPECT_EQ(GameGlobalData::gold, 500);
    EXPECT_EQ(manager.GetHp(), 45);
}

TEST_F(PlayerUpgradeManagerTest, ALockedLevelIsNotBought) {
    // The last row asks only for chapter 1, so the refusal of the third level below shows that the
    // row being bought is not the one checked.
    GameJson::UpgradeAckJson = Rows<UpgradeAckStruct>({{1, 2, 10, 100}, {2, 3, 25, 250}, {3, 1, 45, 500}});
    GameGlobalData::gold = 1000;
    EXPECT_FALSE(manager.IsUnlockAck(1));  // with none owned, the first row decides
    EXPECT_EQ(manager.CostAndUpgradeAck(1), PlayerUpgradeManager::NOT_UNLOCKED);
    EXPECT_EQ(GameGlobalData::gold, 1000);
    EXPECT_EQ(manager.GetUpgradeAckTimes(), 0);
    EXPECT_EQ(manager.CostAndUpgradeAck(2), PlayerUpgradeManager::BOUGHT);
    EXPECT_EQ(manager.CostAndUpgradeAck(2), PlayerUpgradeManager::BOUGHT);      // row 1 asks for chapter 2
    EXPECT_EQ(manager.CostAndUpgradeAck(2), PlayerUpgradeManager::NOT_UNLOCKED);  // row 2 asks for chapter 3
    // Only the two successful purchases are charged: 1000 - 100 - 250 = 650.
    EXPECT_EQ(GameGlobalData::gold, 650);
    EXPECT_EQ(ackReports, (std::vector<int>{1, 2}));
}

TEST_F(PlayerUpgradeManagerTest, AtTheLastLevel) {
    GameGlobalData::gold = 1000;
    manager.upgradeHpTimes = 3;
    EXPECT_TRUE(manager.isMaxHpLv());
    EXPECT_EQ(manager.CostAndUpgradeHp(5), PlayerUpgradeManager::MAX_LEVEL);
    EXPECT_EQ(GameGlobalData::gold, 1000);
    // With no further level to subtract from, this is the last row's whole BaseValue, not a gain.
    EXPECT_EQ(manager.GetNextHp(), 45);
    EXPECT_EQ(manager.GetNextHpTimesCost(), 500);
    EXPECT_TRUE(hpReports.empty());
}

TEST_F(PlayerUpgradeManagerTest, ACounterPastTheTableIsTheLastLevel) {
    // A counter can exceed the row count, for example when a saved value is higher than the table
    // allows; 7 with three rows must still read the last row.
    manager.upgradeAckTimes = 7;
    EXPECT_TRUE(manager.isMaxAckLv());
    EXPECT_EQ(manager.GetAck(), 45);
    EXPECT_EQ(manager.CostAndUpgradeAck(9), PlayerUpgradeManager::MAX_LEVEL);
}

struct GoldCase {
    double gold;
    int result;
    double goldAfter;

    friend void PrintTo(const GoldCase& c, std::ostream* os) {
        *os << c.gold << " gold: " << (c.result == PlayerUpgradeManager::BOUGHT ? "bought" : "refused") << ", "
            << c.goldAfter << " left";
    }
};

class UpgradeGoldTest : public PlayerUpgradeManagerTest, public ::testing::WithParamInterface<GoldCase> {};

// Gold equal to the price is enough, and fractions count: 100.5 leaves 0.5, while 99.9 is refused
// rather than rounded up to 100.
TEST_P(UpgradeGoldTest, ThePriceIsComparedWithTheGold) {
    GameGlobalData::gold = GetParam().gold;
    EXPECT_EQ(manager.CostAndUpgradeAck(1), GetParam().result);
    EXPECT_EQ(GameGlobalData::gold, GetParam().goldAfter);
    EXPECT_EQ(manager.GetUpgradeAckTimes(), GetParam().result == PlayerUpgradeManager::BOUGHT ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Amounts, UpgradeGoldTest,
                         ::testing::Values(GoldCase{100, PlayerUpgradeManager::BOUGHT, 0},
                                           GoldCase{100.5, PlayerUpgradeManager::BOUGHT, 0.5},
                                           GoldCase{99.9, PlayerUpgradeManager::NO_ENOUGH_GOLD, 99.9},
                                           GoldCase{0, PlayerUpgradeManager::NO_ENOUGH_GOLD, 0}));

TEST_F(PlayerUpgradeManagerTest, RowLookup) {
    EXPECT_EQ(manager.GetHpJson(1).BaseValue, 10);
    EXPECT_EQ(manager.GetHpJson(2).BaseValue, 25);
    EXPECT_EQ(manager.GetHpJson(0).ID, 3);  // no row has ID 0: the last row
    EXPECT_EQ(manager.GetHpJson(3).ID, 3);  // at or past the row count: the last row
    EXPECT_EQ(manager.GetHpJson(8).ID, 3);
    // With a row whose ID is 0, the same call now finds it, so the fallback above depends on the
    // ID being absent and not on 0 being special.
    GameJson::UpgradeHpJson = Rows<UpgradeHPStruct>({{0, 1, 0, 0}, {1, 1, 10, 100}});
    EXPECT_EQ(manager.GetHpJson(0).ID, 0);
}

TEST_F(PlayerUpgradeManagerTest, DefenceCostsGoldLikeTheOthers) {
    GameGlobalData::gold = 150;
    EXPECT_EQ(manager.CostAndUpgradeDef(1), PlayerUpgradeManager::BOUGHT);
    EXPECT_EQ(GameGlobalData::gold, 50);
    EXPECT_EQ(manager.GetDef(), 10);
    // The second level costs 250 and only 50 is left; the refusal must leave the counter at 1.
    EXPECT_EQ(manager.CostAndUpgradeDef(1), PlayerUpgradeManager::NO_ENOUGH_GOLD);
    EXPECT_EQ(manager.GetUpgradeDefTimes(), 1);
    // SetUpgradeReports takes callbacks for hp and attack only, so a defence purchase must not
    // reach either of them.
    EXPECT_TRUE(hpReports.empty());
    EXPECT_TRUE(ackReports.empty());
}

TEST_F(PlayerUpgradeManagerTest, CountersAreSavedUnderTheirKeys) {
    // Three different values make a mix-up between the keys show.
    manager.upgradeHpTimes = 1;
    manager.upgradeAckTimes = 2;
    manager.upgradeDefTimes = 3;
    manager.SaveDB();
    const auto& store = engine::prefs::Store();
    EXPECT_EQ(store.GetInt("upgradeHpTimes"), 1);
    EXPECT_EQ(store.GetInt("upgradeAckTimes"), 2);
    EXPECT_EQ(store.GetInt("upgradeDefTimes"), 3);
    // Zeroed first, so the values checked below can only come from Init reading the store.
    manager.upgradeHpTimes = manager.upgradeAckTimes = manager.upgradeDefTimes = 0;
    manager.Init();
    EXPECT_EQ(manager.GetUpgradeHpTimes(), 1);
    EXPECT_EQ(manager.GetUpgradeAckTimes(), 2);
    EXPECT_EQ(manager.GetUpgradeDefTimes(), 3);
}

TEST_F(PlayerUpgradeManagerTest, AnEmptyTableIsReportedNotCrashedOn) {
    GameJson::UpgradeHpJson.clear();
    GameGlobalData::gold = 1000;
    // No levels owned out of no rows already counts as the maximum, so the purchase stops before
    // any gold is taken.
    EXPECT_TRUE(manager.isMaxHpLv());
    EXPECT_EQ(manager.CostAndUpgradeHp(1), PlayerUpgradeManager::MAX_LEVEL);
    EXPECT_EQ(manager.GetNextHp(), 0);
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(GameGlobalData::gold, 1000);
}

}  // namespace
}  // namespace flankfist
