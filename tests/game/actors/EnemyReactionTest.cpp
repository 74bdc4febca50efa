/*
 * Checks how a foe reacts to blows: which state it enters, how long it stays there, and what
 * happens to its health, bar, counter count and animations. A typical test fills FoeRows, lets
 * Stand() spawn the foe near the hero, strikes it with HitFromHero() or enters a state directly,
 * then steps frames and compares the foe with the recorded trace. The hero, the trace and the
 * EnemyManager singleton are shared by all cases of a looping test. Such loops therefore give each
 * foe a new id, and recycle it and step a frame before the next one is spawned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/game/actors/FoeTestSupport.h"

namespace foetest {
namespace {

// A foe standing just in reach of the hero, from the right. Its cooldown is long unless a test
// says otherwise, so it only does what the blows make it do.
class EnemyReactionTest : public FoeStage {
protected:
    // Length of one stepped frame in seconds, used to turn frame counts into times and back: 9
    // frames are 0.15 s.
    static constexpr float DT = 1.0f / 60.0f;

    // Adds the rows before spawning from their id, starts the hero only on the first call because
    // looping tests call this repeatedly, and steps two frames so the foe has settled before it is
    // struck. A failed spawn returns null instead of asserting, since gtest's fatal assertions
    // need a function that returns void; callers assert on the result.
    EnemyBase* Stand(FoeRows rows) {
        AddFoeRows(rows);
        if (!_heroStarted) {
            StartHero();
            _heroStarted = true;
        }
        EnemyBase* foe = Spawn(rows.id, -1);
        if (foe == nullptr) return nullptr;
        PlaceAt(*foe, 1.65f);
        Step(2);
        return foe;
    }

    // The 30 s cooldown is far longer than the default 300-frame wait (5 s) of FramesUntil(), so a
    // foe with these rows does not start a normal attack of its own in the middle of a
    // measurement.
    static FoeRows Patient() {
        FoeRows rows;
        rows.cooldown = {30.0};
        return rows;
    }

    // Frames until `foe` is in `state`, or -1.
    int FramesUntil(EnemyBase& foe, const std::string& state, int maxFrames = 300) {
        // The state is checked before stepping, so 0 means the foe is already there and n means it
        // arrived on the nth step. Tests that only need the arrival check for a result of at least
        // 0.
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (StateOf(foe) == state) return frame;
            Step();
        }
        return -1;
    }

    // Counts over the whole trace so far, not just since the last step.
    int Notifications(const std::string& name) const {
        int count = 0;
        for (const auto& line : Lines("notify")) count += line["name"] == name ? 1 : 0;
        return count;
    }

    bool _heroStarted = false;
};

TEST_F(EnemyReactionTest, AFlinchStruckAgainKeepsItsTimerAndTheBarFollowsEveryBlow) {
    EnemyBase* foe = Stand(Patient());
    ASSERT_NE(foe, nullptr);
    HitFromHero(*foe, 10);
    EXPECT_EQ(StateOf(*foe), "EnemyHurt");
    Step(9);  // 0.15 s into the 0.25 s flinch
    HitFromHero(*foe, 20);
    EXPECT_EQ(StateOf(*foe), "EnemyHurt");
    // 100 - 10 - 20 = 70, and the bar, 1.5 wide at full health, shrinks to 1.5 * 0.7 = 1.05. Both
    // follow the second blow although it starts no new flinch.
    EXPECT_DOUBLE_EQ(foe->CurFoeData->health(), 70);
    EXPECT_EQ(foe->hpTxt->text(), "70");
    EXPECT_NEAR(foe->HpSprit->size().x, 1.5f * 0.7f, 1e-5f);
    // The flinch still ends 0.25 s after the first blow.
    const int left = FramesUntil(*foe, "EnemyMove");
    // 0.25 s - 0.15 s leaves 0.1 s, or 6 frames. A timer restarted by the second blow would need
    // about 15 and fail. The single "hurt" below shows that the animation is not replayed either.
    EXPECT_NEAR(left, 0.1 / DT, 1.5);
    const auto anims = AnimsOf(foe->GetFsmKey());
    EXPECT_EQ(std::count(anims.begin(), anims.end(), "hurt"), 1);
}

TEST_F(EnemyReactionTest, TheBarShowsTheHealthLeftAfterTheFoesDefence) {
    FoeRows rows = Patient();
    rows.defense = 3;
    EnemyBase* foe = Stand(rows);
    ASSERT_NE(foe, nullptr);
    HitFromHero(*foe, 10);
    // The defence is taken off the blow first: 10 - 3 = 7, so 100 becomes 93 and the bar shows the
    // same figure.
    EXPECT_DOUBLE_EQ(foe->CurFoeData->health(), 93);
    EXPECT_EQ(foe->hpTxt->text(), "93");
}

// Character 13's art has no "hurt": its flinch lasts no time at all and ends on the first tick,
// while the gate of the blow's own frame is still closed.
TEST_F(EnemyReactionTest, AFlinchThatEndsBeforeTheGateReopensStillWalksOn) {
    FoeRows rows = Patient();
    rows.character = 13;
    EnemyBase* foe = Stand(rows);
    ASSERT_NE(foe, nullptr);
    HitFromHero(*foe, 10);
    ASSERT_EQ(StateOf(*foe), "EnemyHurt");
    // Five frames are well under the usual 0.25 s flinch (15 frames), so this passes only if the
    // empty flinch really leads on to walking. A foe stuck in EnemyHurt would give -1.
    EXPECT_GE(FramesUntil(*foe, "EnemyMove", 5), 0);
}

TEST_F(EnemyReactionTest, AFlinchingFoeWhoseCooldownRanOutStrikesBackUnlessItNeverDoes) {
    struct Case {
        int ignoreAttack;
        const char* stateAtFifthOfASecond;
    };
    const Case cases[] = {{0, "EnemyAttack"}, {1, "EnemyHurt"}};
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows;
        rows.id = id++;
        rows.cooldown = {0.1};
        rows.hurtIgnoreAttack = c.ignoreAttack;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        // Stand() has already run two frames, so the delay is started afresh to make the 0.1 s
        // cooldown count from the blow.
        foe->resetAttackDelay();
        HitFromHero(*foe, 10);
        ASSERT_EQ(StateOf(*foe), "EnemyHurt");
        const float delayAtBlow = foe->currentAttackDelay();
        Step(12);  // 0.2 s: past the cooldown, still within the 0.25 s flinch
        EXPECT_EQ(StateOf(*foe), c.stateAtFifthOfASecond) << "ignoreAttack " << c.ignoreAttack;
        if (c.ignoreAttack == 1) {
            // A foe that ignores attacks while hurt also has its delay frozen: after 12 frames of
            // flinching it is the same as at the blow.
            EXPECT_FLOAT_EQ(foe->currentAttackDelay(), delayAtBlow);
        }
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

TEST_F(EnemyReactionTest, AFoeHitDuringItsAttackLosesHealthWithoutFlinchingOrCounting) {
    FoeRows rows;
    rows.cooldown = {0.1};
    // Two counted blows would be enough to set off the counter-attack, so the two strikes below
    // would expose any counting during an attack. The count must stay 0 while health drops from
    // 100 to 80.
    rows.counterCount = 2;
    rows.counterAttack = 1;
    EnemyBase* foe = Stand(rows);
    ASSERT_NE(foe, nullptr);
    ASSERT_GE(FramesUntil(*foe, "EnemyAttack"), 0);
    HitFromHero(*foe, 10);
    HitFromHero(*foe, 10);
    EXPECT_EQ(StateOf(*foe), "EnemyAttack");
    EXPECT_DOUBLE_EQ(foe->CurFoeData->health(), 80);
    EXPECT_EQ(foe->hpTxt->text(), "80");
    EXPECT_EQ(foe->CurFoeData->counter.currentCount, 0);
}

TEST_F(EnemyReactionTest, TheBlowThatFillsTheCounterCountAttacksInsteadOfFlinching) {
    struct Case {
        const char* name;
        int framesBetween;  // 0: the second blow lands while the first one's flinch plays
    };
    // 30 frames are 0.5 s, twice the flinch, so the foe is walking again when the second blow
    // lands. After 1 frame it is still flinching, but the switch gate has reopened, so the
    // counter-attack can start.
    const Case cases[] = {{"from walking", 30}, {"from a flinch", 1}};
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows = Patient();
        rows.id = id;
        rows.counterCount = 2;
        rows.counterAttack = id;  // the foe's own attack
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);

        HitFromHero(*foe, 5);
        EXPECT_EQ(StateOf(*foe), "EnemyHurt") << c.name;
        Step(c.framesBetween);
        HitFromHero(*foe, 5);
        EXPECT_EQ(StateOf(*foe), "EnemyAttack") << c.name;
        EXPECT_EQ(foe->CurFoeData->attackType, flankfist::FoeAttackType::Counter) << c.name;
        // The countering blow took health but left the bar as it was.
        EXPECT_DOUBLE_EQ(foe->CurFoeData->health(), 90) << c.name;
        EXPECT_EQ(foe->hpTxt->text(), "95") << c.name;

        // Leaving the counter-attack returns to the normal attack and clears the count.
        ASSERT_GE(FramesUntil(*foe, "EnemyMove"), 0);
        EXPECT_EQ(foe->CurFoeData->attackType, flankfist::FoeAttackType::Normal) << c.name;
        EXPECT_EQ(foe->CurFoeData->counter.currentCount, 0) << c.name;
        flankfist::EnemyManager::Instance().Recyle();
        Step();
        ++id;
    }
}

TEST_F(EnemyReactionTest, DyingDuringACounterAttackStillEndsItProperly) {
    FoeRows rows = Patient();
    // With a count of 1 the first blow already triggers the counter-attack.
    rows.counterCount = 1;
    rows.counterAttack = 1;
    EnemyBase* foe = Stand(rows);
    ASSERT_NE(foe, nullptr);
    // Taken while the foe walks, as the baseline. The attack state adds one subscriber to the
    // skeleton's events and has to drop it when death cuts the attack short; a subscriber left
    // behind could still react to animation events of a dying foe.
    const std::size_t listeners = foe->skeleton->events().subscriberCount();
    HitFromHero(*foe, 5);
    ASSERT_EQ(StateOf(*foe), "EnemyAttack");
    EXPECT_EQ(foe->skeleton->events().subscriberCount(), listeners + 1);
    Step(3);
    HitFromHero(*foe, 1000);
    ASSERT_EQ(StateOf(*foe), "EnemyDeath");
    EXPECT_EQ(foe->skeleton->events().subscriberCount(), listeners);
    EXPECT_EQ(foe->CurFoeData->attackType, flankfist::FoeAttackType::Normal);
    EXPECT_EQ(foe->CurFoeData->counter.currentCount, 0);
    // The rest of the attack animation strikes nobody.
    Step(40);
    EXPECT_DOUBLE_EQ(Hero().unitData->health(), HERO_HEALTH);
}

// enemyState and the running state can disagree. While the gate is closed, SetEnemyState() stores
// the request but does not switch, and the reopening gate does not carry it out later: after the
// extra step the foe is still in EnemyHurt.
TEST_F(EnemyReactionTest, ASwitchAskedForWhileTheGateIsClosedOnlyRecordsTheState) {
    EnemyBase* foe = Stand(Patient());
    ASSERT_NE(foe, nullptr);
    HitFromHero(*foe, 10);
    ASSERT_EQ(StateOf(*foe), "EnemyHurt");
    EXPECT_FALSE(foe->CanNextState());
    foe->SetEnemyState(EnemyState::Stun);
    EXPECT_EQ(foe->enemyState, EnemyState::Stun);
    EXPECT_EQ(StateOf(*foe), "EnemyHurt");
    Step();
    EXPECT_TRUE(foe->CanNextState());
    EXPECT_EQ(StateOf(*foe), "EnemyHurt");
}

TEST_F(EnemyReactionTest, EachStateRefusesTheSwitchesItMustNotBeCutShortBy) {
    struct Case {
        const char* state;
        std::function<void(EnemyBase&)> enter;
        bool acceptsHurt;
        bool acceptsAttack;
    };
    // Hurt is accepted only from walking, while Attack is refused only by an attack already
    // running. This is what lets a flinching or stunned foe strike back without another flinch
    // restarting its state.
    const Case cases[] = {
        {"EnemyMove", [](EnemyBase&) {}, true, true},
        {"EnemyAttack", [](EnemyBase& f) { f.SetEnemyState(EnemyState::Attack); }, false, false},
        {"EnemyHurt", [](EnemyBase& f) { f.SetEnemyState(EnemyState::Hurt); }, false, true},
        {"EnemyStun", [](EnemyBase& f) { f.enterStunState(); }, false, true},
        {"EnemyHitBack", [](EnemyBase& f) { f.enterHitBackState(); }, false, true},
        {"EnemyHitFly", [](EnemyBase& f) { f.enterHitFlyState(); }, false, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows = Patient();
        rows.id = id++;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        c.enter(*foe);
        ASSERT_EQ(StateOf(*foe), c.state);
        // Without this step a closed gate would block the switch, and the test could not tell that
        // from a refusal by the state itself.
        Step();  // the gate reopens
        ASSERT_TRUE(foe->CanNextState());
        EXPECT_EQ(foe->currentState()->IsValidNextState(EnemyState::Hurt), c.acceptsHurt) << c.state;
        EXPECT_EQ(foe->currentState()->IsValidNextState(EnemyState::Attack), c.acceptsAttack) << c.state;
        EXPECT_TRUE(foe->currentState()->IsValidNextState(EnemyState::Death)) << c.state;
        const EnemyState before = foe->enemyState;
        foe->SetEnemyState(EnemyState::Hurt);
        EXPECT_EQ(StateOf(*foe), c.acceptsHurt ? "EnemyHurt" : c.state) << c.state;
        if (!c.acceptsHurt) {
            // A refusal by the state leaves enemyState untouched, unlike a closed gate, which
            // still records the requested state.
            EXPECT_EQ(foe->enemyState, before) << c.state;
        }
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

// Death is the one switch that must ignore both the gate and the current state; otherwise a foe
// with no health left could go on walking or attacking. Its bar is hidden in the same frame.
TEST_F(EnemyReactionTest, TheKillingBlowAlwaysEndsInDeathWhateverTheStateAndTheGate) {
    struct Case {
        const char* state;
        std::function<void(EnemyBase&)> enter;
    };
    const Case cases[] = {
        {"EnemyMove", [](EnemyBase&) {}},
        {"EnemyAttack", [](EnemyBase& f) { f.SetEnemyState(EnemyState::Attack); }},
        {"EnemyHurt", [](EnemyBase& f) { f.SetEnemyState(EnemyState::Hurt); }},
        {"EnemyStun", [](EnemyBase& f) { f.enterStunState(); }},
        {"EnemyHitFly", [](EnemyBase& f) { f.enterHitFlyState(); }},
    };
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows = Patient();
        rows.id = id++;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        c.enter(*foe);
        ASSERT_EQ(StateOf(*foe), c.state);
        // Same frame as the switch: the gate is still closed, the death gets through anyway.
        HitFromHero(*foe, 1000);
        EXPECT_EQ(StateOf(*foe), "EnemyDeath") << c.state;
        EXPECT_FALSE(foe->HpParent->activeSelf()) << c.state;
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

TEST_F(EnemyReactionTest, ADeathCountsShakesHealsTheHeroAndThenRemovesTheFoe) {
    FoeRows rows = Patient();
    rows.deathHealth = 0.1;
    EnemyBase* foe = Stand(rows);
    ASSERT_NE(foe, nullptr);
    // The level counts kills from this event; here it marks where in the trace the kill was told.
    int kills = 0;
    int killAt = -1;
    // The callback holds references to this test's locals while the event belongs to a singleton,
    // so it is removed again at the end of the test. killAt stores the trace length, which is the
    // index the next line will get.
    const auto handle = flankfist::EnemyManager::Instance().enemyKilledEvent.Add([&] {
        ++kills;
        killAt = static_cast<int>(_trace->lines.size());
    });
    Hero().changeHealth(nullptr, -52, 0, 0, false, false);  // 50 after the hero's defence
    const double woundedHealth = Hero().unitData->health();
    ASSERT_DOUBLE_EQ(woundedHealth, HERO_HEALTH - 50);
    // Copied now because the foe is removed further down; from then on only the key is used, never
    // the pointer.
    const std::string key = foe->GetFsmKey();

    HitFromHero(*foe, 100);
    ASSERT_EQ(StateOf(*foe), "EnemyDeath");
    EXPECT_EQ(kills, 1);
    // A tenth of the hero's base health comes back (the rate is single precision).
    EXPECT_NEAR(Hero().unitData->health(), woundedHealth + HERO_HEALTH * 0.1, 1e-4);
    // The kill is told before the death animation starts; the backdrop shakes with it.
    const int shake = IndexOf("notify", "name", "BG_VIEW_SHAKE");
    int deathAnim = -1;
    for (std::size_t i = 0; i < _trace->lines.size(); ++i) {
        const auto& line = _trace->lines[i];
        // rfind("dead", 0) == 0 means "starts with dead", so "dead", "dead1" and "dead2" all
        // match. With no match deathAnim stays -1 and the order check below fails.
        if (line["ev"] == "anim" && line["actor"] == key && line["name"].get<std::string>().rfind("dead", 0) == 0) {
            deathAnim = static_cast<int>(i);
        }
    }
    ASSERT_GE(killAt, 0);
    EXPECT_LE(killAt, shake);
    EXPECT_LT(shake, deathAnim);

    // Hero combo number 1 is odd: the second death animation (0.7 s), then the foe is gone.
    EXPECT_EQ(AnimsOf(key).back(), "dead2");
    // 0.7 s is 42 frames, and one more lets the removal run. The dictionary is checked straight
    // away, the state machine and the bar's layer after another frame.
    Step(static_cast<int>(std::ceil(0.7 / DT)) + 1);
    EXPECT_TRUE(flankfist::EnemyManager::Instance().EnemyDict().empty());
    EXPECT_EQ(Lines("remove").back()["key"], key);
    Step();
    EXPECT_FALSE(flankfist::FsmRegistry::Get()->HasFsm(key));
    EXPECT_EQ(engine::GameObject::Find("LayerUI_70")->childCount(), 0u);
    EXPECT_EQ(kills, 1);
    flankfist::EnemyManager::Instance().enemyKilledEvent.Remove(handle);
}

TEST_F(EnemyReactionTest, OnlyAPositiveDeathRateHealsTheHero) {
    const double rates[] = {0.0, -0.2};
    int id = 1;
    for (const double rate : rates) {
        FoeRows rows = Patient();
        rows.id = id++;
        rows.deathHealth = rate;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        Hero().changeHealth(nullptr, -52, 0, 0, false, false);
        // Read anew for each case, because the hero is not restored between them and the wounds
        // add up. A rate of -0.2 must not cost the hero health either.
        const double before = Hero().unitData->health();
        HitFromHero(*foe, 100);
        ASSERT_EQ(StateOf(*foe), "EnemyDeath");
        EXPECT_DOUBLE_EQ(Hero().unitData->health(), before) << "rate " << rate;
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

TEST_F(EnemyReactionTest, ADyingFoeStruckAgainIsNotCountedTwice) {
    EnemyBase* foe = Stand(Patient());
    ASSERT_NE(foe, nullptr);
    int kills = 0;
    const auto handle = flankfist::EnemyManager::Instance().enemyKilledEvent.Add([&] { ++kills; });
    HitFromHero(*foe, 100);
    // Three frames are 0.05 s, well inside the 0.7 s death animation, so the foe still exists when
    // the second blow lands.
    Step(3);
    HitFromHero(*foe, 100);
    EXPECT_EQ(kills, 1);
    flankfist::EnemyManager::Instance().enemyKilledEvent.Remove(handle);
}

TEST_F(EnemyReactionTest, TheDeathAnimationFollowsTheCharacterAndTheHerosCombo) {
    struct Case {
        int character;
        int heroCombo;
        const char* expected;
    };
    // Character 12 has one death animation whatever the combo. Character 1 chooses by parity, odd
    // for "dead2" and even for "dead1"; combo 5 shows that the rule is not special to combo 1.
    const Case cases[] = {{12, 1, "dead"}, {12, 2, "dead"}, {1, 1, "dead2"}, {1, 2, "dead1"}, {1, 5, "dead2"}};
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows = Patient();
        rows.id = id++;
        rows.character = c.character;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        // Set before the blow, since the death animation is chosen as the blow lands.
        Hero().SetCurAtkId(c.heroCombo);
        HitFromHero(*foe, 1000);
        EXPECT_EQ(AnimsOf(foe->GetFsmKey()).back(), c.expected) << c.character << " / " << c.heroCombo;
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

TEST_F(EnemyReactionTest, AKnockBackSlidesOnlyBetweenItsEventsAndLastsItsEffectTime) {
    struct Case {
        float effectTime;
        float expectedSeconds;  // in the knock-back
    };
    // The animation is 0.3 s, sliding from 0.05 s to 0.25 s at 2 units/s.
    const Case cases[] = {{0.1f, 0.3f}, {1.0f, 1.0f}};
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows = Patient();
        rows.id = id++;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        const float startX = foe->Node().x;
        // Time and speed are handed over before the state is entered, here and in the launch and
        // stun tests.
        foe->addNegativeTimeAndSpeed(c.effectTime, 2.0f);
        foe->enterHitBackState();
        ASSERT_EQ(StateOf(*foe), "EnemyHitBack");
        const int frames = FramesUntil(*foe, "EnemyMove");
        EXPECT_NEAR(frames * DT, c.expectedSeconds, 2.5 * DT) << "effect " << c.effectTime;
        // Backwards: away from the hero, 0.2 s at 2 units/s.
        EXPECT_NEAR(foe->Node().x - startX, 0.4f, 2.0f * DT + 1e-4f) << "effect " << c.effectTime;
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

TEST_F(EnemyReactionTest, ALaunchHidesTheBarShakesAndLandsBeforeWalkingOn) {
    EnemyBase* foe = Stand(Patient());
    ASSERT_NE(foe, nullptr);
    foe->addNegativeTimeAndSpeed(1.0f, 1.0f);
    foe->enterHitFlyState();
    ASSERT_EQ(StateOf(*foe), "EnemyHitFly");
    EXPECT_FALSE(foe->HpParent->activeSelf());
    EXPECT_EQ(Notifications("BG_VIEW_SHAKE"), 1);
    // A flinch cannot cut a launch short.
    HitFromHero(*foe, 5);
    EXPECT_EQ(StateOf(*foe), "EnemyHitFly");
    // 1.0 s in the air (0.4 s of it the launch animation), then the 0.3 s landing.
    const int frames = FramesUntil(*foe, "EnemyMove");
    EXPECT_NEAR(frames * DT, 1.3, 2.5 * DT);
    const auto anims = AnimsOf(foe->GetFsmKey());
    EXPECT_NE(std::find(anims.begin(), anims.end(), "hitfly1"), anims.end());
    EXPECT_NE(std::find(anims.begin(), anims.end(), "hitfly2"), anims.end());
    // Landing does not bring the bar back: it is still hidden once the foe walks again.
    EXPECT_FALSE(foe->HpParent->activeSelf());
}

TEST_F(EnemyReactionTest, AFoeKilledInTheAirNeverLands) {
    EnemyBase* foe = Stand(Patient());
    ASSERT_NE(foe, nullptr);
    foe->addNegativeTimeAndSpeed(1.0f, 1.0f);
    foe->enterHitFlyState();
    Step(10);
    HitFromHero(*foe, 1000);
    EXPECT_EQ(StateOf(*foe), "EnemyDeath");
    // 10 frames put the foe 0.17 s into its 1.0 s flight when it is killed. Another 30 are 0.5 s,
    // short of the 0.7 s death animation, so its key can still be read.
    Step(30);
    const auto anims = AnimsOf(foe->GetFsmKey());
    EXPECT_EQ(std::find(anims.begin(), anims.end(), "hitfly2"), anims.end());
}

TEST_F(EnemyReactionTest, AStunPlaysTheHurtThenOneStunCycleOrItsEffectTime) {
    struct Case {
        float effectTime;
        float expectedSeconds;
    };
    // Hurt 0.25 s, then one 0.4 s cycle; with an effect time the stun part is that time minus
    // one cycle.
    const Case cases[] = {{0.0f, 0.65f}, {1.0f, 0.85f}};
    int id = 1;
    for (const Case& c : cases) {
        FoeRows rows = Patient();
        rows.id = id++;
        EnemyBase* foe = Stand(rows);
        ASSERT_NE(foe, nullptr);
        foe->addNegativeTimeAndSpeed(c.effectTime, 1.0f);
        foe->enterStunState();
        ASSERT_EQ(StateOf(*foe), "EnemyStun");
        const int frames = FramesUntil(*foe, "EnemyMove");
        EXPECT_NEAR(frames * DT, c.expectedSeconds, 2.5 * DT) << "effect " << c.effectTime;
        const auto anims = AnimsOf(foe->GetFsmKey());
        EXPECT_NE(std::find(anims.begin(), anims.end(), "stun"), anims.end());
        flankfist::EnemyManager::Instance().Recyle();
        Step();
    }
}

// Goes through the hero's input and attack rather than HitFromHero(), so it shows that a real
// strike takes the same path: health, flinch and counter count all change. The limit of 30 frames
// (0.5 s) leaves room after the wind-up.
TEST_F(EnemyReactionTest, TheHerosOwnStrikeFlinchesAFoeInReach) {
    EnemyBase* foe = Stand(Patient());
    ASSERT_NE(foe, nullptr);
    PlaceAt(*foe, 1.6f);
    _engine->PressRight();
    // The blow lands when the hero's 0.2 s wind-up is over: weapon attack 10, foe defence 0.
    ASSERT_TRUE(StepUntil([&] { return foe->CurFoeData->health() < 100; }, 30));
    EXPECT_DOUBLE_EQ(foe->CurFoeData->health(), 90);
    EXPECT_EQ(StateOf(*foe), "EnemyHurt");
    EXPECT_EQ(foe->CurFoeData->counter.currentCount, 1);
}

}  // namespace
}  // namespace foetest
