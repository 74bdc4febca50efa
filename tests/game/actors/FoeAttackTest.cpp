#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "game/actors/EnemyMove.h"
#include "tests/game/actors/FoeTestSupport.h"

namespace foetest {
namespace {

using flankfist::EnemyMove;
using flankfist::FoeMoveStatus;

// The hero stands at the origin facing right (footprint 1.3). A foe of footprint 1.0 walking in
// from the right stops at the gap, 0.5 + 0.5 + 0.65 = 1.65 from the hero, and reaches the hero
// from up to 1.0 + 0.5 + 0.65 = 2.15.
class FoeAttackTest : public FoeStage {
protected:
    static constexpr float STOP_X = 1.65f;
    static constexpr float DT = 1.0f / 60.0f;

    EnemyBase* WalkUp(const FoeRows& rows) {
        AddFoeRows(rows);
        StartHero();
        EnemyBase* foe = Spawn(rows.id, -1);
        if (foe == nullptr) return nullptr;
        PlaceAt(*foe, STOP_X + 0.3f);
        return foe;
    }

    bool WaitFor(EnemyBase& foe, const std::string& state, int frames = 600) {
        return StepUntil([&] { return StateOf(foe) == state; }, frames);
    }

    double HeroHealth() { return Hero().unitData->health(); }

    std::vector<engine::trace::Fields> BlowsOn(const std::string& target) const {
        std::vector<engine::trace::Fields> found;
        for (const auto& line : Lines("blow")) {
            if (line["target"] == target) found.push_back(line);
        }
        return found;
    }

    EnemyMove* MoveState(EnemyBase& foe) { return foe.fsm()->GetState<EnemyMove>(foe.GetFsmKey()); }
};

TEST_F(FoeAttackTest, AFoeWalksUpWaitsOutItsCooldownAndHitsAtTheTriggerEvent) {
    FoeRows rows;
    rows.cooldown = {0.5};
    EnemyBase* foe = WalkUp(rows);
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, 6.0f);

    ASSERT_TRUE(WaitFor(*foe, "EnemyAttack"));
    // It stopped at the gap and stood there until the cooldown ran out.
    EXPECT_NEAR(foe->Node().x, STOP_X, 3.0f * DT + 1e-3f);
    EXPECT_EQ(AnimsOf(foe->GetFsmKey()).back(), "atk1");
    const double attackStart = Lines("anim").back()["t"].get<double>();
    EXPECT_DOUBLE_EQ(HeroHealth(), HERO_HEALTH);

    ASSERT_TRUE(StepUntil([&] { return HeroHealth() < HERO_HEALTH; }, 60));
    // Attack 12 against the hero's defence of 2; the blow comes with the event at 0.3 s.
    EXPECT_DOUBLE_EQ(HeroHealth(), HERO_HEALTH - 10);
    const auto blows = BlowsOn("Player0");
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(blows[0]["source"], foe->GetFsmKey());
    EXPECT_NEAR(blows[0]["t"].get<double>() - attackStart, 0.3, 1.5 * DT);

    // One blow per attack; afterwards it walks (stands) and counts its next cooldown.
    ASSERT_TRUE(WaitFor(*foe, "EnemyMove", 60));
    EXPECT_EQ(BlowsOn("Player0").size(), 1u);
}

TEST_F(FoeAttackTest, AHeroThatStepsOutOfReachBeforeTheTriggerTakesNoDamage) {
    EnemyBase* foe = WalkUp(FoeRows{});
    ASSERT_NE(foe, nullptr);
    ASSERT_TRUE(WaitFor(*foe, "EnemyAttack"));
    Hero().transform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
    Step(40);
    EXPECT_TRUE(BlowsOn("Player0").empty());
    EXPECT_DOUBLE_EQ(HeroHealth(), HERO_HEALTH);
}

TEST_F(FoeAttackTest, AnAttackWithoutTheTriggerEventNeverHurts) {
    FoeRows rows;
    rows.atkName = "feint";
    EnemyBase* foe = WalkUp(rows);
    ASSERT_NE(foe, nullptr);
    Step(180);
    const auto anims = AnimsOf(foe->GetFsmKey());
    EXPECT_GE(std::count(anims.begin(), anims.end(), "feint"), 2);
    EXPECT_DOUBLE_EQ(HeroHealth(), HERO_HEALTH);
}

TEST_F(FoeAttackTest, AFoeMovesWithItsAttackOnlyBetweenTheMoveEventsAndNeverThroughTheHero) {
    struct Case {
        float attackSpeed;
        float expectedStep;  // towards the hero, between the events at 0.1 s and 0.4 s
    };
    // 0 never moves; 1 unit/s for 0.3 s; 10 units/s would run through the hero but stops at
    // contact, 0.5 + 0.65 from it.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 0.3f}, {10.0f, STOP_X - 1.15f}};
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows;
        rows.id = id;
        rows.attackSpeed = c.attackSpeed;
        AddFoeRows(rows);
        if (id == 1) StartHero();
        EnemyBase* foe = Spawn(id, -1);
        ASSERT_NE(foe, nullptr);
        PlaceAt(*foe, STOP_X);
        ASSERT_TRUE(WaitFor(*foe, "EnemyAttack"));
        const float startX = foe->Node().x;
        ASSERT_TRUE(WaitFor(*foe, "EnemyMove", 60));
        EXPECT_NEAR(startX - foe->Node().x, c.expectedStep, c.attackSpeed * DT + 1e-4f) << "speed " << c.attackSpeed;
        flankfist::EnemyManager::Instance().Recyle();
        Step();
        ++id;
    }
}

TEST_F(FoeAttackTest, AComboFoeChainsItsAttacksWithDazesAndTurnsBetweenThem) {
    FoeRows rows;
    rows.category = 2;
    rows.holdTime = {0.5, 0.3};
    rows.cooldown = {0.2, 2.0, 9.0};
    EnemyBase* foe = WalkUp(rows);
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, STOP_X);
    const std::string key = foe->GetFsmKey();

    ASSERT_TRUE(WaitFor(*foe, "ComboEnemyAttack"));
    EXPECT_FALSE(foe->checkResetDirection);
    EXPECT_FLOAT_EQ(foe->direction(), -1.0f);
    const std::size_t before = AnimsOf(key).size() - 1;

    // First attack (0.6 s), first daze (0.5 s): then it has turned round.
    Step(static_cast<int>(std::ceil((0.6 + 0.5) / DT)) + 2);
    EXPECT_FLOAT_EQ(foe->direction(), 1.0f);
    ASSERT_TRUE(WaitFor(*foe, "EnemyMove", 120));
    const auto anims = AnimsOf(key);
    const auto first = anims.begin() + static_cast<std::ptrdiff_t>(before);
    const std::vector<std::string> chain(first, first + 4);
    EXPECT_EQ(chain, (std::vector<std::string>{"atk1", "yun", "atk1", "yun"}));
    EXPECT_TRUE(foe->checkResetDirection);
    // Each attack of the chain took the next cooldown when it started moving.
    EXPECT_FLOAT_EQ(foe->CurFoeData->cooldown, 9.0f);
    // Reach is measured along the way the foe travels, not the way its art faces: both hit.
    EXPECT_EQ(BlowsOn("Player0").size(), 2u);
}

TEST_F(FoeAttackTest, AttackNamesCountUpToTheFoesMostThenStartOverWithTheSkeletonTypeAndRageInFront) {
    struct Case {
        std::string type;
        int most;
        bool rage;
        std::vector<std::string> names;  // picked one after another
    };
    const std::vector<Case> cases = {
        {"", 0, false, {"atk1", "atk1"}},
        {"", 2, false, {"atk1", "atk2", "atk1"}},
        {"blade", 3, false, {"blade_atk1", "blade_atk2", "blade_atk3", "blade_atk1"}},
        {"a_rather_long_skeleton_type", 12, false, {"a_rather_long_skeleton_type_atk1"}},
        {"blade", 1, true, {"rage_blade_atk1", "rage_blade_atk1"}},
    };
    AddFoeRows(FoeRows{});
    StartHero();
    EnemyBase* foe = Spawn(FoeRows{}.id, -1);
    ASSERT_NE(foe, nullptr);
    for (const Case& c : cases) {
        foe->CurFoeData->config.skeleton.type = c.type;
        foe->CurFoeData->isRage = c.rage;
        foe->atkMax = c.most;
        foe->currentAtkIndex = 1;
        for (const std::string& name : c.names) {
            foe->reloadAtkAniName();
            EXPECT_EQ(foe->getAttackAnime(flankfist::FoeAttackConfig{}), name) << c.type << " up to " << c.most;
        }
    }
    // Ten and more print every digit.
    foe->CurFoeData->config.skeleton.type.clear();
    foe->CurFoeData->isRage = false;
    foe->atkMax = 12;
    foe->currentAtkIndex = 11;
    foe->reloadAtkAniName();
    EXPECT_EQ(foe->atkAniName, "atk11");
}

TEST_F(FoeAttackTest, OnlyFoesAnswerAsFoes) {
    AddFoeRows(FoeRows{});
    StartHero();
    EnemyBase* foe = Spawn(FoeRows{}.id, -1);
    ASSERT_NE(foe, nullptr);
    flankfist::ActorBase& asActor = *foe;
    EXPECT_EQ(asActor.AsFoe(), foe);
    EXPECT_EQ(Hero().AsFoe(), nullptr);
}

TEST_F(FoeAttackTest, AComboKeepsGoingWhenItsAttacksHaveNoMoveEvents) {
    FoeRows rows;
    rows.category = 2;
    rows.holdTime = {0.2, 0.2, 0.2};
    rows.atkName = "blade_atk1";  // only a trigger event
    EnemyBase* foe = WalkUp(rows);
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, STOP_X);
    ASSERT_TRUE(WaitFor(*foe, "ComboEnemyAttack"));
    ASSERT_TRUE(WaitFor(*foe, "EnemyMove", 200));
    const auto anims = AnimsOf(foe->GetFsmKey());
    EXPECT_EQ(std::count(anims.begin(), anims.end(), "blade_atk1"), 3);
}

TEST_F(FoeAttackTest, TheAttackNameComesFromTheSkeletonTypeAndTheSlotsAreDressed) {
    FoeRows rows;
    rows.skeletonType = "blade";
    rows.slots = {"weapon"};
    rows.attachments = {"blade"};
    EnemyBase* foe = WalkUp(rows);
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, STOP_X);
    ASSERT_TRUE(WaitFor(*foe, "EnemyAttack"));
    EXPECT_EQ(AnimsOf(foe->GetFsmKey()).back(), "blade_atk1");
    EXPECT_EQ(foe->atkAniName, "blade_atk1");

    const engine::SkeletonData& data = *foe->skeleton->skeletonData();
    const int weapon = data.FindSlot("weapon");
    ASSERT_GE(weapon, 0);
    EXPECT_EQ(foe->skeleton->pose().slotAttachments()[static_cast<std::size_t>(weapon)],
              data.slots[static_cast<std::size_t>(weapon)].FindAttachment("blade"));
}

TEST_F(FoeAttackTest, AFoeWithNoOneToWalkAtRetriesEverySecondAndStaysPut) {
    FoeRows rows;
    rows.target = 2;
    EnemyBase* foe = WalkUp(rows);
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, 4.0f);
    Step(180);
    EXPECT_EQ(StateOf(*foe), "EnemyMove");
    EXPECT_EQ(MoveState(*foe)->status(), FoeMoveStatus::Prepare);
    EXPECT_EQ(MoveState(*foe)->target(), nullptr);
    EXPECT_FLOAT_EQ(foe->Node().x, 4.0f);
}

TEST_F(FoeAttackTest, AFoeQueuesBehindAnotherUntilThatOneMovesOnOrDies) {
    FoeRows rows;
    rows.target = 0;
    rows.cooldown = {30.0};  // the front foe never attacks during the test
    EnemyBase* front = WalkUp(rows);
    ASSERT_NE(front, nullptr);
    PlaceAt(*front, 3.0f);
    EnemyBase* rear = Spawn(rows.id, -1);
    ASSERT_NE(rear, nullptr);
    PlaceAt(*rear, 6.0f);

    // The front foe walks up to the hero; the rear one follows and stops 0.5 behind it.
    Step(120);
    EXPECT_EQ(MoveState(*front)->target(), &Hero());
    EXPECT_EQ(MoveState(*rear)->target(), front);
    EXPECT_NEAR(rear->Node().x - front->Node().x, 1.5f, 3.0f * DT + 1e-3f);
    EXPECT_EQ(MoveState(*rear)->status(), FoeMoveStatus::CheckAttack);
    // Waiting behind another foe does not count towards an attack.
    EXPECT_FLOAT_EQ(rear->currentAttackDelay(), 0.0f);

    // The front one dies: the rear one chooses the hero and walks on.
    HitFromHero(*front, 1000);
    Step();
    EXPECT_EQ(MoveState(*rear)->target(), &Hero());
    Step(60);
    EXPECT_NEAR(rear->Node().x, STOP_X, 3.0f * DT + 1e-3f);
}

TEST_F(FoeAttackTest, AQueuedFoeFollowsWhenTheFrontOneMoves) {
    FoeRows rows;
    rows.target = 0;
    rows.cooldown = {30.0};
    rows.speed = 0.0f;  // the front foe moves only when told to
    EnemyBase* front = WalkUp(rows);
    ASSERT_NE(front, nullptr);
    PlaceAt(*front, 4.0f);
    FoeRows follower = rows;
    follower.id = 2;
    follower.speed = 3.0f;
    AddFoeRows(follower);
    EnemyBase* rear = Spawn(2, -1);
    ASSERT_NE(rear, nullptr);
    PlaceAt(*rear, 6.0f);
    Step(60);
    ASSERT_EQ(MoveState(*rear)->status(), FoeMoveStatus::CheckAttack);
    const float waitingAt = rear->Node().x;

    front->updateMoveDistance(-1.5f, Hero(), 0.0f);
    EXPECT_EQ(MoveState(*rear)->status(), FoeMoveStatus::Stay);
    Step(60);
    EXPECT_NEAR(rear->Node().x, front->Node().x + 1.5f, 3.0f * DT + 1e-3f);
    EXPECT_LT(rear->Node().x, waitingAt);
}

TEST_F(FoeAttackTest, NobodyQueuesBehindAFoeThatIgnoresContact) {
    FoeRows rows;
    rows.target = 0;
    rows.cooldown = {30.0};
    rows.ignoreContactFoe = 1;
    EnemyBase* front = WalkUp(rows);
    ASSERT_NE(front, nullptr);
    PlaceAt(*front, 3.0f);
    EnemyBase* rear = Spawn(rows.id, -1);
    ASSERT_NE(rear, nullptr);
    PlaceAt(*rear, 6.0f);
    Step(2);
    EXPECT_EQ(MoveState(*rear)->target(), &Hero());
}

TEST_F(FoeAttackTest, TheHerosBackTurnedMeansAFoeMustComeCloserToBeNear) {
    AddFoeRows(FoeRows{});
    StartHero();
    EnemyBase* foe = Spawn(1, 1);  // comes from the left, art facing right
    ASSERT_NE(foe, nullptr);
    struct Case {
        int heroFace;
        float distance;
        bool near;
    };
    // Reach 1.0 + 0.5 + 0.65 = 2.15; with the hero facing away too (its back to the foe), 1.87.
    const Case cases[] = {
        {-1, 2.1f, true}, {-1, 2.2f, false}, {1, 2.0f, false}, {1, 1.85f, true},
    };
    for (const Case& c : cases) {
        Hero().SetPlayerFace(c.heroFace);
        PlaceAt(*foe, -c.distance);
        EXPECT_EQ(foe->nearbyTarget(Hero(), 1.0f), c.near) << "face " << c.heroFace << " at " << c.distance;
    }
}

TEST_F(FoeAttackTest, AFoeThatWalkedPastItsTargetTurnsRoundAtMostEveryFifthOfASecond) {
    AddFoeRows(FoeRows{});
    StartHero();
    EnemyBase* foe = Spawn(1, 1);
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, 2.0f);  // walking right, already past the hero
    std::vector<int> turnedAt;
    for (int call = 1; call <= 10; ++call) {
        foe->SetDirection(1.0f);
        foe->updateMoveDistance(0.0f, Hero(), 0.0625f);
        if (foe->direction() < 0) turnedAt.push_back(call);
    }
    EXPECT_EQ(turnedAt, (std::vector<int>{4, 8}));

    foe->checkResetDirection = false;
    foe->SetDirection(1.0f);
    for (int call = 0; call < 10; ++call) foe->updateMoveDistance(0.0f, Hero(), 0.0625f);
    EXPECT_FLOAT_EQ(foe->direction(), 1.0f);
}

}  // namespace
}  // namespace foetest
