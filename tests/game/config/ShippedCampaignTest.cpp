// What the shipped campaign promises players and the foe code: enough chapters and foe types,
// every foe behaviour in use, and difficulty that rises chapter by chapter. Balance values may
// change freely; these shapes must hold.

#include "game/config/ChapterStageConfig.h"
#include "game/config/FoeConfig.h"
#include "game/config/GameJson.h"

#include "tests/game/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace flankfist {
namespace {

// The tests read the shipped rows straight from GameJson's static tables. Chapters() and Foes()
// give two views of them, raw stage rows by chapter and initialized foe configs, and Threat()
// turns one stage row into numbers that can be compared.
class ShippedCampaignTest : public test::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        test::LoadShippedTables();
    }

    // Keys are ChapterLevel values, so iteration runs from the lowest chapter to the highest, and
    // each list keeps the table's row order. The pointers refer to rows inside
    // GameJson::ChapterJson and go stale if that table is loaded again.
    std::map<int, std::vector<const ChapterStruct*>> Chapters() const {
        std::map<int, std::vector<const ChapterStruct*>> chapters;
        for (const ChapterStruct& row : GameJson::ChapterJson) chapters[row.ChapterLevel].push_back(&row);
        return chapters;
    }

    std::vector<FoeConfig> Foes() const {
        std::vector<FoeConfig> foes;
        for (const FoeBasicStruct& row : GameJson::FoeJson) {
            foes.emplace_back();
            foes.back().initialize(row.ID);
        }
        return foes;
    }

    // Total stage-scaled health and attack of every foe a stage sends.
    static std::pair<double, double> Threat(const ChapterStruct& row) {
        // Follows the references down from stage to waves, groups and foes and adds up one entry
        // at a time, so a foe or group listed twice counts twice. With a foe of health 100 and a
        // stage healthRate of 1.5, one entry adds 150.
        double health = 0;
        double attack = 0;
        const ChapterStageConfig stage(0, row, 1, 1, 1);
        for (const int waveId : stage.waveIds) {
            const WaveStruct* wave = nullptr;
            for (const WaveStruct& w : GameJson::WaveJson) {
                if (w.ID == waveId) wave = &w;
            }
            // A wave ID with no row adds nothing; the pointer must be tested before GroupID is
            // read.
            if (wave == nullptr) continue;
            for (const int groupEntry : wave->GroupID) {
                for (const GroupStruct& group : GameJson::GroupJson) {
                    // Entries may be negative; the row is found by the value without its sign, so
                    // -4 and 4 both lead to group 4.
                    if (group.ID != std::abs(groupEntry)) continue;
                    for (const int foeEntry : group.EnemyID) {
                        FoeBasicConfig basic;
                        basic.initialize(std::abs(foeEntry));
                        health += basic.health * stage.healthRate;
                        attack += basic.attack * stage.attackRate;
                    }
                }
            }
        }
        return {health, attack};
    }
};

TEST_F(ShippedCampaignTest, AtLeastFiveChaptersOfThreeToSixStages) {
    const auto chapters = Chapters();
    // Counts distinct ChapterLevel values, so a gap in the numbering would go unnoticed here; the
    // ChapterGap case in TableCheckerTest.cpp covers that.
    EXPECT_GE(chapters.size(), 5u);
    for (const auto& [chapter, stages] : chapters) {
        EXPECT_GE(stages.size(), 3u) << "chapter " << chapter;
        EXPECT_LE(stages.size(), 6u) << "chapter " << chapter;
    }
}

TEST_F(ShippedCampaignTest, EightFoeTypesUsingEveryBehaviour) {
    const std::vector<FoeConfig> foes = Foes();
    EXPECT_GE(foes.size(), 8u);
    // Each expectation below asks for one foe that meets the whole predicate, so the combo check
    // needs category 2 and two hold times on the same foe. One foe may satisfy several
    // expectations.
    const auto any = [&](auto predicate) { return std::any_of(foes.begin(), foes.end(), predicate); };
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.basic.category == 2 && f.attackConfig.holdTime.size() >= 2; }))
        << "a combo foe";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.counter.HasOption(FoeCounterOption::Count); })) << "a counter-attacker";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.death.heathRate > 0; })) << "a foe that heals the hero on death";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.basic.target == 0; })) << "a foe that queues behind others";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.basic.ignoreContactFoe; })) << "a foe others do not queue behind";
    EXPECT_TRUE(any([](const FoeConfig& f) { return !f.skeleton.type.empty() && f.attackConfig.atkName.empty(); }))
        << "a foe whose skeleton type prefixes its attack names";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.moveConfig.speed >= 7.0f; })) << "a runner";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.moveConfig.cooldown.size() >= 2; })) << "a cooldown sequence";
    EXPECT_TRUE(any([](const FoeConfig& f) { return f.hurt.ignoreAttack; })) << "a foe that never strikes back";
}

TEST_F(ShippedCampaignTest, EveryFoeTypeAppearsInSomeStage) {
    std::map<int, bool> used;
    for (const GroupStruct& group : GameJson::GroupJson) {
        for (const int entry : group.EnemyID) used[std::abs(entry)] = true;
    }
    for (const FoeBasicStruct& row : GameJson::FoeJson) EXPECT_TRUE(used[row.ID]) << "foe " << row.ID << " (" << row.enemyName << ")";
}

// The last chapter ends on its named boss, marked in the tables, and not on whichever foe its
// last group happens to send last.
TEST_F(ShippedCampaignTest, TheLastChaptersLastWaveHoldsAMarkedBoss) {
    const auto chapters = Chapters();
    ASSERT_FALSE(chapters.empty());
    // rbegin() is the highest chapter and back() its last row in the table. Both need a non-empty
    // map, hence the ASSERT above, which ends the test where an EXPECT would go on.
    const ChapterStruct& finale = *chapters.rbegin()->second.back();
    ASSERT_FALSE(finale.Wave.empty());
    std::vector<std::string> bosses;
    for (const WaveStruct& wave : GameJson::WaveJson) {
        if (wave.ID != finale.Wave.back()) continue;
        for (const int groupEntry : wave.GroupID) {
            for (const GroupStruct& group : GameJson::GroupJson) {
                if (group.ID != std::abs(groupEntry)) continue;
                for (const int foeEntry : group.EnemyID) {
                    for (const FoeBasicStruct& row : GameJson::FoeJson) {
                        // Adds one name per matching entry: unmarked foes are passed over, but a
                        // boss sent twice would be listed twice and fail the comparison, which
                        // allows exactly one.
                        if (row.ID == std::abs(foeEntry) && row.boss == 1) bosses.push_back(row.enemyName);
                    }
                }
            }
        }
    }
    EXPECT_EQ(bosses, std::vector<std::string>{"Warlord"});
}

TEST_F(ShippedCampaignTest, HeroWeaponsUpgradesRewardsAndTexts) {
    ASSERT_FALSE(GameJson::HeroJson.empty());
    EXPECT_GE(GameJson::WeaponMeleeJson.size(), 2u);
    const int chapters = static_cast<int>(Chapters().size());
    EXPECT_GE(GameJson::UpgradeHpJson.size(), 15u);
    EXPECT_GE(GameJson::UpgradeAckJson.size(), 15u);
    EXPECT_GE(GameJson::UpgradeDefJson.size(), 15u);
    // Later levels ask for later chapters, and the last levels need the last chapter.
    for (const auto& rows : {std::vector<UpgradeRow>(GameJson::UpgradeHpJson.begin(), GameJson::UpgradeHpJson.end()),
                             std::vector<UpgradeRow>(GameJson::UpgradeAckJson.begin(), GameJson::UpgradeAckJson.end())}) {
        // Neighbouring levels may share a chapter, such as 1, 1, 2; only a drop fails.
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i].UnlockLv, rows[i - 1].UnlockLv);
        EXPECT_EQ(rows.front().UnlockLv, 1);
        // Compares with the number of chapters, which is also the last chapter's number as long as
        // they run from 1 without a gap.
        EXPECT_EQ(rows.back().UnlockLv, chapters);
    }
    EXPECT_EQ(static_cast<int>(GameJson::LvRewardJson.size()), chapters);
    for (std::size_t i = 1; i < GameJson::LvRewardJson.size(); ++i) {
        EXPECT_GT(GameJson::LvRewardJson[i].FirstGold, GameJson::LvRewardJson[i - 1].FirstGold);
    }
    EXPECT_FALSE(GameJson::LanguageJson.empty());
}

TEST_F(ShippedCampaignTest, DifficultyRisesChapterByChapter) {
    double previousRate = 0;
    for (const ChapterStruct& row : GameJson::ChapterJson) {
        // Goes by table row, across chapter borders, and equal rates pass; the strict rise is
        // asked of the chapter means below.
        EXPECT_GE(row.healthRate, previousRate) << "stage row " << row.ID;
        previousRate = row.healthRate;
    }
    double previousHealth = 0;
    double previousAttack = 0;
    for (const auto& [chapter, stages] : Chapters()) {
        double health = 0;
        double attack = 0;
        for (const ChapterStruct* stage : stages) {
            const auto [h, a] = Threat(*stage);
            // Dividing by the stage count gives a mean, so a chapter doesn't look harder just for
            // having more stages: three stages of 300, 600 and 900 health give 100 + 200 + 300 =
            // 600.
            health += h / static_cast<double>(stages.size());
            attack += a / static_cast<double>(stages.size());
        }
        EXPECT_GT(health, previousHealth) << "chapter " << chapter;
        EXPECT_GT(attack, previousAttack) << "chapter " << chapter;
        previousHealth = health;
        previousAttack = attack;
    }
}

}  // namespace
}  // namespace flankfist
