/*
 * Gives tests a base fixture that fills the game's global tables by hand instead of loading them.
 * SetUp empties the shared state and installs one hero, the test then adds foes, groups, waves and
 * stages, and TearDown empties it again. The tables are static members of GameJson, so rows left
 * behind would reach the next test. Rows must be in place before the objects that look them up are
 * built. Log messages above Info are gathered during the test, so it can check for complaints.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "tests/game/progress/ProgressGlobals.h"
#include "tests/support/GameGlobals.h"

namespace flankfist::testing {

// One foe's settings, which AddFoe spreads over five tables. Tests name just the fields they care
// about, and designated initialisers must follow the declaration order, so moving a field breaks
// their build.
struct FoeRow {
    int id = 1;
    double health = 10;
    double attack = 5;
    int defense = 0;
    std::vector<double> cooldown = {1.0};
    double attackRange = 0;  // the attack row's "range", world units
    double moveRange = 100;  // the move row's "range", hundredths
    double counterCount = 0;
    double counterAttack = 0;
    double shieldCount = 0;
    std::vector<double> rageCooldown = {9.0};
    double rageAttackRange = 0;
};

// Every table empty at the start of each test; the test adds the rows it needs. Warnings and
// errors are collected in `problems`.
class DataTables : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsoleEnabled(false);
        // The callback holds this, so TearDown has to remove it before the fixture is destroyed.
        // The text is copied into a string because the view need not outlive the call.
        _listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) problems.emplace_back(text);
        });
        testsupport::ResetGameGlobals();
        SetHeroAttack(1);
    }

    void TearDown() override {
        testsupport::ResetGameGlobals();
        engine::log::RemoveListener(_listener);
        engine::log::SetConsoleEnabled(true);
    }

    static void SetHeroAttack(double attack) {
        // Clearing first keeps a single hero in the table, so a test can call this again to change
        // the attack.
        GameJson::HeroJson.clear();
        HeroStruct hero;
        hero.ID = 1;
        hero.Attack = attack;
        hero.Health = 100;
        hero.Size = {100, 200};
        GameJson::HeroJson.push_back(hero);
    }

    // The rows are tied together by the same ID. Nothing checks for repeats, so adding an ID twice
    // leaves two rows in each table.
    static void AddFoe(const FoeRow& foe) {
        FoeBasicStruct basic;
        basic.ID = foe.id;
        basic.health = foe.health;
        basic.attack = foe.attack;
        basic.defense = foe.defense;
        basic.size = {100, 100};
        basic.counter_count = foe.counterCount;
        basic.counter_attack = foe.counterAttack;
        basic.shield_count = foe.shieldCount;
        basic.shield_type = "hp";
        GameJson::FoeJson.push_back(basic);

        FoeMoveStruct move;
        move.ID = foe.id;
        move.range = foe.moveRange;
        move.cooldown = foe.cooldown;
        GameJson::FoeMoveJson.push_back(move);

        FoeAttackStruct attack;
        attack.ID = foe.id;
        attack.range = foe.attackRange;
        // The ID in the name, and the "rage" prefix further down, let a test tell which row an
        // attack came from.
        attack.atkName = "atk" + std::to_string(foe.id);
        GameJson::FoeAttackJson.push_back(attack);

        FoeSkeletonStruct skeleton;
        skeleton.ID = foe.id;
        GameJson::FoeSkeletonJson.push_back(skeleton);

        FoeRageStruct rage;
        rage.ID = foe.id;
        // The rage row shares the move range of the normal row; just its cooldowns and attack
        // range can be set apart.
        rage.move_range = foe.moveRange;
        rage.move_cooldown = foe.rageCooldown;
        rage.attack_atkName = "rage" + std::to_string(foe.id);
        rage.attack_range = foe.rageAttackRange;
        GameJson::FoeRageJson.push_back(rage);
    }

    static void AddGroup(int id, std::vector<int> enemies, std::vector<double> interval) {
        GroupStruct group;
        group.ID = id;
        group.EnemyID = std::move(enemies);
        group.interval = std::move(interval);
        GameJson::GroupJson.push_back(group);
    }

    static void AddWave(int id, std::vector<int> groups, double attackTime) {
        WaveStruct wave;
        wave.ID = id;
        wave.GroupID = std::move(groups);
        wave.attackTime = attackTime;
        GameJson::WaveJson.push_back(wave);
    }

    static void AddStage(int chapter, int stage, std::vector<int> waves, double healthRate = 1, double attackRate = 1,
                         double defenseRate = 1) {
        ChapterStruct row;
        // IDs follow the row count, 1, 2, 3, which keeps them unique as long as rows are only
        // added through here.
        row.ID = static_cast<int>(GameJson::ChapterJson.size()) + 1;
        row.ChapterLevel = chapter;
        row.StageLevel = stage;
        row.Wave = std::move(waves);
        row.healthRate = healthRate;
        row.attackRate = attackRate;
        row.defenseRate = defenseRate;
        GameJson::ChapterJson.push_back(row);
    }

    std::vector<std::string> problems;

private:
    int _listener = 0;
};

}  // namespace flankfist::testing
