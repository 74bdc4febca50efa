/*
 * Checks how EnemyManager brings foes on stage, names, places and removes them. The fixture adds
 * two foe types to the tables; the tests spawn them through the real manager and step the engine
 * until their templates have arrived. What they compare is the manager's dictionary, the scene,
 * the FsmRegistry and the trace, which have to agree on one key per foe. The running number in
 * that key is state of the manager and outlives a single foe, so several tests follow it across
 * removals and resets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/EnemyHold.h"
#include "tests/game/actors/FoeTestSupport.h"

namespace foetest {
namespace {

using flankfist::EnemyManager;

class FoeManagerTest : public FoeStage {
protected:
    // The base SetUp comes first because it resets the game globals that hold the tables; rows
    // added before it would not last.
    void SetUp() override {
        FoeStage::SetUp();
        FoeRows foe;
        foe.id = 5;
        foe.character = 1;
        foe.sizeX = 1.5f;
        foe.target = 2;  // stands where it is put: these tests look at spawning, not at walking
        AddFoeRows(foe);
        // The second type differs only in id and character. The character goes into the key, so
        // foe 6 shows up as "Enemy_12_..." and not as "Enemy_6_...".
        FoeRows other = foe;
        other.id = 6;
        other.character = 12;
        AddFoeRows(other);
    }
};

// One number runs through all foe types: the third foe is the first of character 12 and still gets
// 2, hence "Enemy_12_2".
TEST_F(FoeManagerTest, KeysCountUpPerFoeAndStartAgainAfterABattleReset) {
    EnemyManager& manager = EnemyManager::Instance();
    ASSERT_NE(Spawn(5, 1), nullptr);
    ASSERT_NE(Spawn(5, -1), nullptr);
    ASSERT_NE(Spawn(6, 1), nullptr);

    // The dictionary is a sequence of key and foe pairs in spawning order, which is why the tests
    // can read it by index.
    ASSERT_EQ(manager.EnemyDict().size(), 3u);
    EXPECT_EQ(manager.EnemyDict()[0].first, "Enemy_1_0");
    EXPECT_EQ(manager.EnemyDict()[1].first, "Enemy_1_1");
    EXPECT_EQ(manager.EnemyDict()[2].first, "Enemy_12_2");
    // The object takes its key as its name, and the machine runs under it.
    EXPECT_EQ(manager.EnemyDict()[1].second->gameObject().name(), "Enemy_1_1");
    EXPECT_TRUE(flankfist::FsmRegistry::Get()->HasFsm("Enemy_1_1"));

    manager.Recyle();
    EXPECT_TRUE(manager.EnemyDict().empty());
    EXPECT_EQ(manager.actorIndex, 0);
    // The dictionary is empty straight after Recyle; the machines and the objects on the layer are
    // looked at only after one more frame.
    Step();
    EXPECT_FALSE(flankfist::FsmRegistry::Get()->HasFsm("Enemy_1_0"));
    EXPECT_EQ(engine::GameObject::Find("LayerUI_70")->childCount(), 0u);
    EXPECT_EQ(Lines("remove").size(), 3u);

    ASSERT_NE(Spawn(6, -1), nullptr);
    EXPECT_EQ(manager.EnemyDict()[0].first, "Enemy_12_0");
}

// Recyle starts the number again only when it had foes to remove. Here RecyleEnemy has already
// emptied the stage, so the number stays 1 and the next foe becomes "Enemy_1_1".
TEST_F(FoeManagerTest, RecyleOnAnEmptyStageKeepsTheRunningNumber) {
    EnemyManager& manager = EnemyManager::Instance();
    ASSERT_NE(Spawn(5, 1), nullptr);
    manager.RecyleEnemy("Enemy_1_0");
    manager.Recyle();
    EXPECT_EQ(manager.actorIndex, 1);
    ASSERT_NE(Spawn(5, 1), nullptr);
    EXPECT_EQ(manager.EnemyDict()[0].first, "Enemy_1_1");
}

// A foe asked for by a battle that was reset before its template arrived must not walk into
// whatever comes next (the main screen, or a restarted wave that releases it again).
TEST_F(FoeManagerTest, AFoeStillLoadingWhenTheBattleIsResetNeverJoinsTheStage) {
    EnemyManager& manager = EnemyManager::Instance();
    // Compared as a difference, so that requests made by earlier tests do not matter.
    const long long requested = manager.spawnsRequested();
    manager.CreateEnemy(MakeFoeData(5, 1));
    EXPECT_EQ(manager.spawnsRequested(), requested + 1);  // asked for on this frame, not yet on stage
    manager.Recyle();
    // These frames give the template time to arrive; without them an empty stage would prove
    // nothing.
    Step(3);
    EXPECT_TRUE(manager.EnemyDict().empty());
    EXPECT_TRUE(Lines("spawn").empty());
    EXPECT_EQ(engine::GameObject::Find("Enemy_1"), nullptr);

    // A foe asked for after the reset is the new battle's first.
    ASSERT_NE(Spawn(5, 1), nullptr);
    EXPECT_EQ(manager.EnemyDict()[0].first, "Enemy_1_0");
}

TEST_F(FoeManagerTest, FoesArePlacedJustBeyondTheEdgeTheyWalkInFrom) {
    // The camera stands off the origin to show that the edges are measured from it and not from
    // world zero.
    engine::Camera::Main()->transform().SetLocalPosition({2.0f, 0.0f, -10.0f});
    struct Case {
        float direction;
        float expectedX;
    };
    // Half the screen (5.4) + the footprint's width / 200 (1.5 units / 200) + 1.
    const float offset = HALF_SCREEN + 1.5f / 200.0f + 1.0f;
    // The offset is 5.4 + 0.0075 + 1 = 6.4075, so a foe walking right starts at 2 - 6.4075 =
    // -4.4075 and one walking left at 2 + 6.4075 = 8.4075.
    const Case cases[] = {{1.0f, 2.0f - offset}, {-1.0f, 2.0f + offset}};
    for (const Case& c : cases) {
        EnemyBase* foe = Spawn(5, c.direction);
        ASSERT_NE(foe, nullptr);
        EXPECT_NEAR(foe->Node().x, c.expectedX, 1e-4) << "direction " << c.direction;
        EXPECT_FLOAT_EQ(foe->Node().y, 0.0f);
        EXPECT_FLOAT_EQ(foe->direction(), c.direction);
        const auto spawn = Lines("spawn").back();
        EXPECT_EQ(spawn["key"], foe->GetFsmKey());
        EXPECT_EQ(spawn["foe"], 5);
        EXPECT_NEAR(spawn["x"].get<double>(), c.expectedX, 1e-4);
        EXPECT_EQ(spawn["dir"].get<double>(), c.direction);
    }
}

TEST_F(FoeManagerTest, AFoeStandsOnTheFoeLayerWithItsBarDrawnAboveIt) {
    EnemyBase* foe = Spawn(5, 1);
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(foe->gameObject().parent(), engine::GameObject::Find("LayerUI_70"));
    // The body has the layer's own number and the parts of the bar follow at 72, 73 and 74, so the
    // fill covers the background and the text covers both.
    EXPECT_EQ(foe->gameObject().GetComponent<engine::SkeletonRenderer>()->sortingOrder(), 70);
    EXPECT_EQ(foe->HpBg->sortingOrder(), 72);
    EXPECT_EQ(foe->HpSprit->sortingOrder(), 73);
    EXPECT_EQ(foe->hpTxt->sortingOrder(), 74);
    EXPECT_EQ(foe->hpTxt->text(), "100");
    // The width went into the table as 150 hundredths and has to come back as 1.5 units.
    EXPECT_FLOAT_EQ(foe->Size().x, 1.5f);
}

TEST_F(FoeManagerTest, AnActorSentToALayerTheStageLacksStaysWhereItIsAndSaysSo) {
    EnemyBase* foe = Spawn(5, 1);
    ASSERT_NE(foe, nullptr);
    // Remembered before the call, since the test is that a failed SetParent leaves the parent
    // alone.
    const engine::GameObject* layer = foe->gameObject().parent();
    foe->SetParent(999);
    EXPECT_EQ(foe->gameObject().parent(), layer);
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "\"" + foe->GetFsmKey() + "\" has no layer 999"));
}

TEST_F(FoeManagerTest, RecyleEnemyRemovesOneFoeAndIgnoresUnknownKeys) {
    EnemyManager& manager = EnemyManager::Instance();
    ASSERT_NE(Spawn(5, 1), nullptr);
    ASSERT_NE(Spawn(5, -1), nullptr);

    manager.RecyleEnemy("Enemy_1_7");
    EXPECT_EQ(manager.EnemyDict().size(), 2u);

    // The foe left over moves up to index 0 but keeps its key; keys are not renumbered when
    // another foe goes.
    manager.RecyleEnemy("Enemy_1_0");
    ASSERT_EQ(manager.EnemyDict().size(), 1u);
    EXPECT_EQ(manager.EnemyDict()[0].first, "Enemy_1_1");
    EXPECT_EQ(Lines("remove").back()["key"], "Enemy_1_0");
    Step();
    EXPECT_FALSE(flankfist::FsmRegistry::Get()->HasFsm("Enemy_1_0"));
    EXPECT_TRUE(flankfist::FsmRegistry::Get()->HasFsm("Enemy_1_1"));
}

// Destroying the object directly goes round RecyleEnemy. One frame later both the dictionary and
// the registry must have let go of the foe, or the manager would keep a pointer to a destroyed
// object.
TEST_F(FoeManagerTest, AFoeDestroyedBehindTheManagersBackLeavesTheRegistry) {
    EnemyBase* foe = Spawn(5, 1);
    ASSERT_NE(foe, nullptr);
    engine::GameObject::Destroy(foe->gameObject());
    Step();
    EXPECT_TRUE(EnemyManager::Instance().EnemyDict().empty());
    EXPECT_FALSE(flankfist::FsmRegistry::Get()->HasFsm("Enemy_1_0"));
}

// A foe remembers where it last found its machine; every change to the registry after that is
// seen on the next look, and one that leaves its machine alone keeps it.
TEST_F(FoeManagerTest, AFoeFindsItsMachineGoneOnceTheRegistryDropsOrReplacesIt) {
    using flankfist::FsmRegistry;
    // `kept` tells whether fsm() must still answer with the same machine after the change;
    // otherwise it must answer null.
    struct Case {
        const char* change;
        std::function<void(EnemyBase&)> apply;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"another foe's machine joins", [this](EnemyBase&) { ASSERT_NE(Spawn(6, 1), nullptr); }, true},
        {"its machine is destroyed",
         [](EnemyBase& foe) { ASSERT_TRUE(FsmRegistry::Get()->DestroyFsm(foe.GetFsmKey())); }, false},
        {"another machine takes its key",
         [](EnemyBase& foe) {
             const std::string key = foe.GetFsmKey();
             ASSERT_TRUE(FsmRegistry::Get()->DestroyFsm(key));
             // The newcomer sits under the foe's own key, yet the foe must not take it for its
             // machine: the expected answer is null, not the new machine.
             ASSERT_NE(FsmRegistry::Get()->CreateFsm(foe, key, std::make_unique<flankfist::EnemyHold>()), nullptr);
         },
         false},
        {"the registry is renewed", [](EnemyBase&) { FsmRegistry::Renew(); }, false},
        {"the registry is freed", [](EnemyBase&) { FsmRegistry::Reset(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The case before may have dropped or replaced the registry, so each one starts with a new
        // registry and an empty stage.
        FsmRegistry::Renew();
        EnemyManager::Instance().Recyle();
        EnemyBase* foe = Spawn(5, 1);
        ASSERT_NE(foe, nullptr);
        auto* machine = foe->fsm();
        ASSERT_NE(machine, nullptr);
        // The second look has to find the same machine, so the foe has already remembered it when
        // the change comes.
        ASSERT_EQ(foe->fsm(), machine);
        c.apply(*foe);
        EXPECT_EQ(foe->fsm(), c.kept ? machine : nullptr);
    }
    // The last case freed the registry; this puts one back for whatever runs after the loop.
    FsmRegistry::Renew();
}

// Character 99 has no template to load, while the template of character 40 loads but lacks the
// EnemyCommon component. Both failures come after the request, so both still count as requested.
TEST_F(FoeManagerTest, ATemplateThatIsMissingOrHasNoFoeIsLoggedAndSkipped) {
    FoeRows missing;
    missing.id = 7;
    missing.character = 99;
    AddFoeRows(missing);
    FoeRows bare;
    bare.id = 8;
    bare.character = 40;
    AddFoeRows(bare);

    EnemyManager& manager = EnemyManager::Instance();
    const long long requested = manager.spawnsRequested();
    manager.CreateEnemy(MakeFoeData(7, 1));
    manager.CreateEnemy(MakeFoeData(8, 1));
    manager.CreateEnemy(nullptr);
    EXPECT_EQ(manager.spawnsRequested(), requested + 2);  // no data, no template asked for
    Step(3);
    EXPECT_TRUE(manager.EnemyDict().empty());
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "Enemy_99.prefab"));
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "carries no EnemyCommon"));
    EXPECT_EQ(engine::GameObject::Find("Enemy_40"), nullptr);
    // A spawn that fails uses up no number, so the next foe's key has no gap before it.
    EXPECT_EQ(manager.actorIndex, 0);
}

}  // namespace
}  // namespace foetest
