#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/trace/Trace.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/config/FoeConfig.h"
#include "game/config/GameJson.h"
#include "game/data/FoeData.h"
#include "game/data/HealthData.h"
#include "game/progress/GameGlobalData.h"
#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "tests/game/actors/ActorsStage.h"
#include "tests/game/feedback/FeedbackGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist::testing {

// Game time of one frame: exact in binary, so "AtkDelay seconds later" falls on a whole frame.
inline constexpr float FRAME = 1.0f / 64.0f;

// The weapon row the hero fights with (row 1 of the melee table; row 0 is never used).
struct WeaponRow {
    double atk = 10;
    int atkCount = 3;
    double atkDelay = 0.25;  // 16 frames
    double range = 0.5;
    double moveGap = 0.1;
    double moveSpeed = 0;  // no closing in unless a test asks for it
    double attackStrength = 0;  // no follow-through nudge unless a test asks for it
};

// The actors' part of the game started as the executable starts it (camera, canvas, what the
// start-up brings up below the screens, the registry ticking, the hero loaded), with a hero
// template from the fixtures whose animations last: hold 1.0, atk1-3 0.5, back 0.5, hurt 0.375,
// dead 0.75 s. The hero row gives attack 5, health 100, attack range 3.5. Foes are the fixture
// template Enemy_901 with target setting 2, so they never pick a target: they stand where a test
// puts them and never strike.
class HeroFixture : public ::testing::Test {
protected:
    static constexpr int FOE_ID = 1;
    static constexpr int FOE_CHARACTER = 901;

    void SetUp() override { StartGame(WeaponRow{}, FRAME); }

    void TearDown() override {
        StopGame();
        engine::trace::SetSink(nullptr);
        engine::prefs::Open({});
        testsupport::ResetGameGlobals();
    }

    // Starts again from scratch with another weapon row or frame time.
    void RestartWith(const WeaponRow& weapon, float frame) {
        StopGame();
        StartGame(weapon, frame);
    }

    void StopGame() {
        // The foe registry outlives the engine; empty it while its foes still exist.
        EnemyManager::Instance().Recyle();
        _engine.reset();
        hero = nullptr;
    }

    void StartGame(const WeaponRow& weapon, float frame) {
        engine::prefs::Open({});
        testsupport::ResetGameGlobals();
        SetTables(weapon);
        trace = std::make_shared<engine::trace::MemorySink>();
        engine::trace::SetSink(trace);

        _engine = std::make_unique<testsupport::HeadlessEngine>(frame);
        RegisterHeroComponents(_engine->engine().components());
        RegisterFoeComponents(_engine->engine().components());
        RegisterFeedbackComponents(_engine->engine().components());
        _engine->engine().assets().AddSource(
            std::make_unique<engine::DirectorySource>("tests/game/actors/fixtures/hero"));
        _engine->engine().assets().Init([](bool, const std::string&) {});
        engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        engine::GameObject::Create("MainCanvas");
        test::BringUpActorsStage();
        engine::GameObject::Create("GameManager").AddComponent<test::RegistryTicker>();
        PlayerManager::Instance().Init();
        ASSERT_TRUE(_engine->StepUntil([] { return PlayerManager::Instance().CurPlayer() != nullptr; }, 10))
            << "the hero template did not load";
        hero = PlayerManager::Instance().CurPlayer();
    }

    static void SetTables(const WeaponRow& weapon) {
        GameJson::HeroJson.clear();
        HeroStruct row;
        row.ID = 1;
        row.Size = {130, 200};
        row.Attack = 5;
        row.Health = 100;
        row.AttackRange = 3.5;
        GameJson::HeroJson.push_back(row);

        GameJson::WeaponMeleeJson.clear();
        WeaponMeleeConfigStruct unused;
        unused.ID = 1;
        unused.AtkCount = 9;
        unused.AtkDelay = 9;
        GameJson::WeaponMeleeJson.push_back(unused);
        WeaponMeleeConfigStruct melee;
        melee.ID = 2;
        melee.Atk = weapon.atk;
        melee.AtkCount = weapon.atkCount;
        melee.AtkDelay = weapon.atkDelay;
        melee.Range = weapon.range;
        melee.MoveGap = weapon.moveGap;
        melee.MoveSpeed = weapon.moveSpeed;
        melee.AttackStrength = weapon.attackStrength;
        GameJson::WeaponMeleeJson.push_back(melee);

        GameJson::UpgradeHpJson.clear();
        GameJson::UpgradeAckJson.clear();
        GameJson::UpgradeDefJson.clear();
        GameJson::ChapterJson.clear();
        GameJson::WaveJson.clear();
        GameJson::GroupJson.clear();

        GameJson::FoeJson.clear();
        FoeBasicStruct basic;
        basic.ID = FOE_ID;
        basic.health = 1000;
        basic.attack = 12;
        basic.defense = 0;
        basic.target = 2;
        basic.size = {100, 200};
        basic.character = FOE_CHARACTER;
        basic.shield_type = "hp";
        GameJson::FoeJson.push_back(basic);
        GameJson::FoeMoveJson.clear();
        FoeMoveStruct move;
        move.ID = FOE_ID;
        move.cooldown = {1000};
        GameJson::FoeMoveJson.push_back(move);
        GameJson::FoeAttackJson.clear();
        FoeAttackStruct attack;
        attack.ID = FOE_ID;
        attack.atkName = "atk1";
        GameJson::FoeAttackJson.push_back(attack);
        GameJson::FoeSkeletonJson.clear();
        FoeSkeletonStruct skeleton;
        skeleton.ID = FOE_ID;
        GameJson::FoeSkeletonJson.push_back(skeleton);
        GameJson::FoeRageJson.clear();
        FoeRageStruct rage;
        rage.ID = FOE_ID;
        rage.move_cooldown = {1000};
        GameJson::FoeRageJson.push_back(rage);
    }

    // Puts the hero at its battle position at normal size, as the loading sequence leaves it.
    void HeroInBattle() {
        hero->InBattlePos();
        hero->transform().SetLocalScale({1, 1, 1});
    }

    // A foe walking `direction` (+1 came in from the left), standing at (x, y) once it has arrived.
    EnemyBase* SpawnFoe(float x, float direction, float y = 0) {
        FoeConfig config;
        config.initialize(FOE_ID);
        auto data = std::make_shared<FoeData>(std::move(config), nullptr, std::weak_ptr<WaveData>(), direction);
        const std::size_t before = EnemyManager::Instance().EnemyDict().size();
        EnemyManager::Instance().CreateEnemy(data);
        const bool arrived =
            _engine->StepUntil([before] { return EnemyManager::Instance().EnemyDict().size() > before; }, 10);
        EXPECT_TRUE(arrived) << "the foe template did not load";
        if (!arrived) return nullptr;
        EnemyBase* foe = EnemyManager::Instance().EnemyDict().back().second;
        foe->transform().SetLocalPosition({x, y, 0});
        return foe;
    }

    void Step(int frames = 1) { _engine->Step(frames); }
    // Steps until `seconds` of game time have passed, however many frames that takes (the hero's
    // fall plays slowed, so it takes more frames than its game time says).
    void StepGameSeconds(double seconds) {
        const double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end) _engine->Step();
    }
    void StepSeconds(double seconds) { _engine->StepSeconds(seconds); }
    void PressLeft() { _engine->PressLeft(); }
    void PressRight() { _engine->PressRight(); }

    // The trace lines of kind `ev`, in order.
    std::vector<engine::trace::Fields> Lines(const std::string& ev) const {
        std::vector<engine::trace::Fields> found;
        for (const auto& line : trace->lines) {
            if (line["ev"] == ev) found.push_back(line);
        }
        return found;
    }
    // Names of the hero's animations started so far, in order.
    std::vector<std::string> HeroAnimations() const {
        std::vector<std::string> names;
        for (const auto& line : Lines("anim")) {
            if (line["actor"] == hero->FsmKey()) names.push_back(line["name"]);
        }
        return names;
    }
    // How many times notification `name` was sent.
    int Sent(const std::string& name) const {
        int count = 0;
        for (const auto& line : Lines("notify")) count += line["name"] == name ? 1 : 0;
        return count;
    }
    std::string HeroStateName() const {
        return hero->fsm() != nullptr ? std::string(hero->fsm()->currentStatePlainName()) : std::string();
    }

    testsupport::LogCapture logs;
    std::shared_ptr<engine::trace::MemorySink> trace;
    Player* hero = nullptr;

private:
    std::unique_ptr<testsupport::HeadlessEngine> _engine;
};

}  // namespace flankfist::testing
