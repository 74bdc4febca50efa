/*
 * Gives the foe tests a battle stage without a window: it fills the global config tables, starts a
 * headless engine with the real foe and hero components, and spawns foes through the real
 * EnemyManager. Tests then step frames and read the outcome from the actors and from the trace
 * lines kept in memory. The order matters: SetUp empties the tables, AddFoeRows fills them, and
 * only then can MakeFoeData or Spawn look a foe up. StartHero has to run before Hero() is used.
 * Tables and managers are global, so both SetUp and TearDown reset the globals to keep tests
 * apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/trace/Trace.h"
#include "game/fsm/FsmRegistry.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyCommon.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/config/FoeConfig.h"
#include "game/config/GameJson.h"
#include "game/data/FoeData.h"
#include "game/data/StageData.h"
#include "game/fsm/FsmManager.h"
#include "game/progress/GameGlobalData.h"
#include "tests/game/actors/ActorsStage.h"
#include "tests/game/feedback/FeedbackGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace foetest {

using flankfist::EnemyBase;
using EnemyState = Vextor::Framework::Fsm::EnemyState;

// The rows of one foe type in the five foe tables; world units unless said otherwise.
struct FoeRows {
    // Ties the rows of the five tables together and is the number handed to Spawn and MakeFoeData.
    int id = 1;
    // Picks the template, "Enemy_<character>.prefab", and goes into the key, as in "Enemy_1_0".
    // Types with different ids may share one character.
    int character = 1;
    int category = 1;
    // With 0 a foe may queue behind another foe; with 2 it finds no one on this stage to walk at
    // and stays where it is put.
    int target = 1;
    double health = 100;
    double attack = 12;
    int defense = 0;
    float sizeX = 1.0f;  // world units (the table holds hundredths)
    float range = 1.0f;
    float attackRange = 1.0f;
    float gap = 0.5f;
    float speed = 3.0f;  // units per second
    // A combo foe takes the next entry with each attack of its chain: after {0.2, 2.0, 9.0} and
    // two attacks its cooldown is 9.0.
    std::vector<double> cooldown = {0.5};
    double damageRange = 1.0;
    // Left empty, the name is built from the skeleton type and the attack number, such as "atk1"
    // or "blade_atk1".
    std::string atkName;
    float attackSpeed = 0.0f;  // units per second during the attack
    // Used by combo foes (category 2): each entry is the daze after one attack, so two entries
    // make a chain of two attacks.
    std::vector<double> holdTime;
    int ignoreContactFoe = 0;
    double deathHealth = 0;
    double counterCount = 0;
    double counterAttack = 0;
    int hurtIgnoreAttack = 0;
    std::string skeletonType;
    std::vector<std::string> slots;
    std::vector<std::string> attachments;
};

// Appends one row to each table, so call it once per id. Lengths and speeds are turned into the
// tables' hundredths here; a speed of 3 units per second is stored as 300.
inline void AddFoeRows(const FoeRows& foe) {
    using namespace flankfist;
    FoeBasicStruct basic;
    basic.ID = foe.id;
    basic.health = foe.health;
    basic.attack = foe.attack;
    basic.defense = foe.defense;
    basic.category = foe.category;
    basic.target = foe.target;
    basic.character = foe.character;
    // The table holds whole numbers, so the cast drops any fraction of a hundredth: 1.5 units
    // become 150. The height is the same for every foe.
    basic.size = {static_cast<int>(foe.sizeX * 100), 200};
    basic.ignoreContactFoe = foe.ignoreContactFoe;
    basic.death_health = foe.deathHealth;
    basic.counter_count = foe.counterCount;
    basic.counter_attack = foe.counterAttack;
    basic.hurt_ignoreAttack = foe.hurtIgnoreAttack;
    GameJson::FoeJson.push_back(basic);

    FoeMoveStruct move;
    move.ID = foe.id;
    move.range = foe.range * 100;
    move.attackRange = foe.attackRange * 100;
    move.gap = foe.gap * 100;
    move.speed = foe.speed * 100;
    move.cooldown = foe.cooldown;
    GameJson::FoeMoveJson.push_back(move);

    FoeAttackStruct attack;
    attack.ID = foe.id;
    // Stored as it is, without the factor 100 that the ranges of the move row get.
    attack.range = foe.damageRange;
    attack.atkName = foe.atkName;
    attack.speed = foe.attackSpeed * 100;
    attack.holdTime = foe.holdTime;
    GameJson::FoeAttackJson.push_back(attack);

    FoeSkeletonStruct skeleton;
    skeleton.ID = foe.id;
    skeleton.skeletonType = foe.skeletonType;
    skeleton.slots = foe.slots;
    skeleton.attachment = foe.attachments;
    GameJson::FoeSkeletonJson.push_back(skeleton);

    // Only the id is filled in; the other rage values keep their defaults.
    FoeRageStruct rage;
    rage.ID = foe.id;
    GameJson::FoeRageJson.push_back(rage);
}

// A headless battle stage: the foe fixtures of tests/game/actors/fixtures/foe, the real hero
// standing at the origin facing right, the registry ticking every frame and every trace line kept.
// Tests add their foe rows with AddFoeRows before spawning a foe of that id.
class FoeStage : public ::testing::Test {
protected:
    static constexpr float HERO_HEALTH = 200.0f;
    static constexpr float HALF_SCREEN = 5.4f;

    void SetUp() override {
        using namespace flankfist;
        testsupport::ResetGameGlobals();

        HeroStruct hero;
        hero.ID = 1;
        hero.Attack = 0;
        hero.Health = HERO_HEALTH;
        hero.AttackRange = 50;
        hero.Size = {100, 200};
        GameJson::HeroJson.push_back(hero);
        // The two weapons differ only in id, so the tests behave alike whichever of them is used.
        for (int id = 0; id < 2; ++id) {
            WeaponMeleeConfigStruct weapon;
            weapon.ID = id;
            weapon.Atk = 10;
            weapon.AtkCount = 3;
            weapon.AtkDelay = 0.2;
            weapon.Range = 0.5;
            weapon.MoveGap = 0.2;
            weapon.MoveSpeed = 0;
            weapon.AttackStrength = 0;
            GameJson::WeaponMeleeJson.push_back(weapon);
        }
        ChapterStruct chapter;
        chapter.ChapterLevel = 1;
        chapter.StageLevel = 1;
        GameJson::ChapterJson.push_back(chapter);

        // The sink is in place before the engine starts, so lines written during start-up are kept
        // as well.
        _trace = std::make_shared<engine::trace::MemorySink>();
        engine::trace::SetSink(_trace);

        _engine = std::make_unique<testsupport::HeadlessEngine>();
        // The components are registered before any template is loaded, since templates name the
        // components they carry.
        RegisterFoeComponents(_engine->engine().components());
        RegisterHeroComponents(_engine->engine().components());
        const auto root = std::filesystem::path(FLANKFIST_SOURCE) / "tests/game/actors/fixtures/foe";
        _engine->engine().assets().AddSource(std::make_unique<engine::DirectorySource>(root));
        bool opened = false;
        _engine->engine().assets().Init([&](bool ok, const std::string& error) {
            opened = true;
            EXPECT_TRUE(ok) << error;
        });
        // The source opens through a callback, so frames are stepped until it has answered;
        // nothing below may ask for an asset before that.
        ASSERT_TRUE(_engine->StepUntil([&] { return opened; }, 10));

        engine::GameObject& camera = engine::GameObject::Create("MainCamera");
        camera.AddComponent<engine::Camera>();
        engine::GameObject::Create("MainCanvas");
        test::BringUpActorsStage();
        // Foes would appear without this ticker, but their state machines would not advance.
        engine::GameObject::Create("GameRoot").AddComponent<test::RegistryTicker>();

        EnemyManager::Instance().Recyle();
        // Recyle leaves the running number alone when no foe is on stage, so it is set back by
        // hand; otherwise the first key would depend on the test before.
        EnemyManager::Instance().actorIndex = 0;
    }

    void TearDown() override {
        // The engine goes first, while the sink and the globals its objects may still use are in
        // place.
        _engine.reset();
        engine::trace::SetSink(nullptr);
        testsupport::ResetGameGlobals();
    }

    // Loads the real hero and puts it in its battle position, facing right.
    flankfist::Player& StartHero() {
        using namespace flankfist;
        PlayerManager::Instance().Init();
        EXPECT_TRUE(_engine->StepUntil([] { return PlayerManager::Instance().CurPlayer() != nullptr; }, 10));
        Player* player = PlayerManager::Instance().CurPlayer();
        player->InBattlePos();
        player->SetPlayerFace(1);
        _engine->Step();
        return *player;
    }

    // Needs StartHero to have run: the current player is dereferenced without a check.
    flankfist::Player& Hero() { return *flankfist::PlayerManager::Instance().CurPlayer(); }

    static std::shared_ptr<flankfist::FoeData> MakeFoeData(int id, float direction) {
        flankfist::FoeConfig config;
        // Reads the rows of this id, so AddFoeRows must have been called for it. The wave pointer
        // is empty, as these foes belong to no wave.
        config.initialize(id);
        return std::make_shared<flankfist::FoeData>(std::move(config), nullptr, std::weak_ptr<flankfist::WaveData>(),
                                                    direction);
    }

    // Creates foe `id` walking `direction` and steps until it is on stage; null if it never came.
    EnemyBase* Spawn(int id, float direction) {
        auto& manager = flankfist::EnemyManager::Instance();
        // The foe joins some frames after the request, and a longer dictionary is the sign that it
        // has. New foes go to the back, so the last entry is the one asked for. Should another foe
        // leave during the wait, the size might not grow and the result would be null.
        const std::size_t before = manager.EnemyDict().size();
        manager.CreateEnemy(MakeFoeData(id, direction));
        if (!_engine->StepUntil([&] { return manager.EnemyDict().size() > before; }, 10)) return nullptr;
        return manager.EnemyDict().back().second;
    }

    // Puts `foe` at x, keeping its state.
    static void PlaceAt(EnemyBase& foe, float x) {
        // Starts from the present position so that y and z stay as they are.
        engine::Vec3 p = foe.transform().localPosition();
        p.x = x;
        foe.transform().SetLocalPosition(p);
    }

    static std::string StateOf(const EnemyBase& foe) {
        auto* fsm = foe.fsm();
        return fsm != nullptr ? std::string(fsm->currentStatePlainName()) : std::string("<none>");
    }

    // A blow from the hero of `amount` damage, as the hero's strike would deal it.
    void HitFromHero(EnemyBase& foe, double amount) { foe.changeHealth(&Hero(), -amount, 0, 0, true, true); }

    // Returns copies of all matching lines since SetUp, in the order they were written, not just
    // those of the latest step.
    std::vector<engine::trace::Fields> Lines(const std::string& ev) const {
        std::vector<engine::trace::Fields> found;
        for (const auto& line : _trace->lines) {
            if (line["ev"] == ev) found.push_back(line);
        }
        return found;
    }

    // The animations `actor` started, in order.
    std::vector<std::string> AnimsOf(const std::string& actor) const {
        std::vector<std::string> names;
        for (const auto& line : _trace->lines) {
            // An animation started twice is listed twice, which lets tests count attacks.
            if (line["ev"] == "anim" && line["actor"] == actor) names.push_back(line["name"].get<std::string>());
        }
        return names;
    }

    // Index of the first trace line matching ev (and, when given, the field value); -1 if none.
    int IndexOf(const std::string& ev, const std::string& field = {}, const std::string& value = {}) const {
        // Comparing two results tells which event came first. Only text fields can match: the foe
        // id in a "spawn" line is a number, so searching for "5" there gives -1.
        for (std::size_t i = 0; i < _trace->lines.size(); ++i) {
            const auto& line = _trace->lines[i];
            if (line["ev"] != ev) continue;
            if (!field.empty() && !(line.contains(field) && line[field].is_string() && line[field] == value)) continue;
            return static_cast<int>(i);
        }
        return -1;
    }

    void Step(int frames = 1) { _engine->Step(frames); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) { return _engine->StepUntil(done, maxFrames); }

    // Built with the fixture, before SetUp runs, so messages logged during start-up are captured
    // too.
    testsupport::LogCapture _log;
    std::shared_ptr<engine::trace::MemorySink> _trace;
    std::unique_ptr<testsupport::HeadlessEngine> _engine;
};

}  // namespace foetest
