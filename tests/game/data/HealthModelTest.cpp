#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/HeroConfig.h"
#include "game/data/CombatUnit.h"
#include "game/data/HealthObject.h"
#include "game/data/HeroData.h"
#include "tests/support/CaseNames.h"

namespace flankfist {
namespace {

// A health model whose attacker hooks can be switched on, to reach the rules no kind of the
// game uses yet.
class HookedHealth final : public HealthData {
public:
    // Defence is left at the model's default, which is 2 going by the results below. Tests that
    // need another value call setDefense.
    explicit HookedHealth(double maxHealth) {
        setBaseHealth(maxHealth);
        setMaxHealth(maxHealth);
        setHealth(maxHealth);
    }
    bool benumb() const override { return false; }
    double reduceDamage() const override { return reduction; }
    bool triggerKillImmediately() override {
        // Counting the calls lets a test prove that the attacker was not asked at all, which a
        // false answer alone would not show.
        ++hookCalls;
        return killsOutright;
    }
    bool triggerBenumb() override {
        ++hookCalls;
        return numbs;
    }
    void SetHealth(double value) { setHealth(value); }

    bool killsOutright = false;
    bool numbs = false;
    double reduction = 0;
    int hookCalls = 0;
};

// Does not own the health model, which must outlive it. The answer about facing is a plain flag,
// so no positions are needed.
class FakeUnit final : public CombatUnit {
public:
    explicit FakeUnit(HealthData* data) : _data(data) {}
    HealthData* GetUnitData() const override { return _data; }
    bool isBackToTarget(const CombatUnit&) const override { return backTurned; }
    bool backTurned = false;

private:
    HealthData* _data;
};

// Records every event of a health model as text, in the order raised.
struct EventLog {
    // The handlers hold this, so a log must not be copied or moved, and the model must raise
    // nothing after the log is gone unless clearEvents was called.
    explicit EventLog(HealthData& data) {
        data.changeHealthEvent.Add([this](double h) { lines.push_back("health " + Num(h)); });
        data.changeCurrentHealthEvent.Add(
            [this](double c, bool show) { lines.push_back("change " + Num(c) + (show ? " shown" : "")); });
        data.unitDeadEvent.Add([this] { lines.push_back("dead"); });
        data.invincibleChangedEvent.Add([this](bool on) { lines.push_back(on ? "invincible" : "vulnerable"); });
        data.triggerCriticalEvent.Add([this] { lines.push_back("critical"); });
    }
    // std::to_string writes six decimals, so "-30.000000" is trimmed to "-30." and then "-30", and
    // 99.5 keeps its fraction. The decimal point stops the trimming, so the zeros of 100 survive.
    static std::string Num(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    std::vector<std::string> lines;
};

// One whole blow, in the order the actors perform it.
HealthObject Strike(CombatUnit* source, CombatUnit& target, double change) {
    HealthObject blow(source, target, change, 0, 0, true, true);
    // The source may be null, for a blow without an attacker. Nothing is worked out until
    // changeHealth runs on the blow, so that call has to come before isHurt and before the target
    // applies it.
    blow.changeHealth();
    // A blow that was reduced to zero does not count as hurt, so it triggers no defence.
    if (blow.isHurt()) blow.targetData()->triggerDefense();
    blow.targetData()->changeHealth(blow);
    return blow;
}

// The events are expected in exactly this order: the new health, then the change, then a death if
// there is one.
struct BlowCase {
    const char* name;
    double change;      // requested
    double defense;     // the target's
    double health;      // before
    double realChange;  // worked out
    double healthAfter;
    std::vector<std::string> events;

    friend void PrintTo(const BlowCase& c, std::ostream* os) { *os << c.name; }
};

class BlowTest : public ::testing::TestWithParam<BlowCase> {};

TEST_P(BlowTest, WorksOutAndAppliesTheChange) {
    const BlowCase& c = GetParam();
    HookedHealth attacker(100);
    HookedHealth struck(100);
    struck.setDefense(c.defense);
    struck.SetHealth(c.health);
    FakeUnit source(&attacker);
    FakeUnit target(&struck);
    // Attached after the starting health is set, so the log holds just what the blow raises.
    EventLog log(struck);

    const HealthObject blow = Strike(&source, target, c.change);
    EXPECT_EQ(blow.realChange(), c.realChange);
    EXPECT_EQ(blow.isHurt(), c.realChange < 0);
    EXPECT_EQ(blow.isHeal(), c.realChange > 0);
    // A change of zero still counts as damage, though it is neither hurt nor heal.
    EXPECT_EQ(blow.isDamage(), c.realChange <= 0);
    EXPECT_EQ(struck.health(), c.healthAfter);
    EXPECT_EQ(log.lines, c.events);
}

// Defence is added to a negative change and the sum stops at zero: -12 + 2 = -10, while -3 + 10
// gives 0 and not a heal of 7. Health is kept between 0 and the maximum, but the change event
// carries the unclamped figure: 90 + 50 ends at 100 and reports 50, and -32 + 2 on a health of 20
// ends at 0 and reports -30.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlowTest,
    ::testing::Values(
        BlowCase{"AttackEqualToDefenceDealsNothing", -10, 10, 50, 0, 50, {"health 50", "change 0"}},
        BlowCase{"AttackBelowDefenceNeverHeals", -3, 10, 50, 0, 50, {"health 50", "change 0"}},
        BlowCase{"ZeroBlowOnAFallenUnitStillReportsDeath", -10, 10, 0, 0, 0, {"health 0", "change 0", "dead"}},
        BlowCase{"DefenceIsSubtracted", -12, 2, 50, -10, 40, {"health 40", "change -10"}},
        BlowCase{"HealIsClampedToTheMaximumButReportsTheRequest", 50, 2, 90, 50, 100, {"health 100", "change 50"}},
        BlowCase{"HealIgnoresDefence", 5, 10, 20, 5, 25, {"health 25", "change 5"}},
        BlowCase{"OverkillStopsAtZero", -32, 2, 20, -30, 0, {"health 0", "change -30", "dead"}}),
    testsupport::NamedBy(&BlowCase::name));

TEST(HealthModel, EveryBlowThatLeavesZeroReportsDeathAgain) {
    HookedHealth struck(100);
    struck.setDefense(0);
    struck.SetHealth(20);
    FakeUnit target(&struck);
    int deaths = 0;
    struck.unitDeadEvent.Add([&deaths] { ++deaths; });
    Strike(nullptr, target, -30);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(struck.dead());
    // The unit is already at zero, and the death event is raised again. Subscribers that hand out
    // rewards or remove units must cope with repeats.
    Strike(nullptr, target, -30);
    EXPECT_EQ(deaths, 2);
}

TEST(HealthModel, AnInvincibleTargetTakesNothingAndCountsTheBlow) {
    HookedHealth struck(100);
    struck.setInvincible(true);
    FakeUnit target(&struck);
    const HealthObject blow = Strike(nullptr, target, -50);
    EXPECT_EQ(blow.realChange(), 0);
    EXPECT_EQ(struck.health(), 100);
    EXPECT_EQ(struck.invincibleDefenseCount(), 1);
}

TEST(HealthModel, AnOutrightKillTakesTheWholeHealth) {
    HookedHealth attacker(100);
    attacker.killsOutright = true;
    HookedHealth struck(100);
    struck.setDefense(0);
    struck.SetHealth(40);
    FakeUnit source(&attacker);
    FakeUnit target(&struck);
    EventLog log(struck);
    const HealthObject blow = Strike(&source, target, -5);
    EXPECT_TRUE(blow.killImmediately());
    // The blow keeps its own figure of -5, while the change event below reports the 40 health
    // really taken. Code that needs the true loss of an outright kill cannot read it from
    // realChange.
    EXPECT_EQ(blow.realChange(), -5);
    EXPECT_EQ(struck.health(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"health 0", "change -40", "dead"}));
    EXPECT_EQ(attacker.triggerKillImmediatelyCount(), 1);
}

TEST(HealthModel, AHealAsksNothingOfTheAttacker) {
    HookedHealth healer(100);
    healer.numbs = true;
    HookedHealth struck(100);
    struck.SetHealth(10);
    FakeUnit source(&healer);
    FakeUnit target(&struck);
    const HealthObject heal = Strike(&source, target, 20);
    EXPECT_EQ(healer.hookCalls, 0);
    EXPECT_FALSE(heal.benumb());
    EXPECT_EQ(heal.realAttack(), 0);

    const HealthObject blow = Strike(&source, target, -20);
    // One question about an outright kill and one about numbing. The heal before it asked neither,
    // even though numbs was already set.
    EXPECT_EQ(healer.hookCalls, 2);
    EXPECT_TRUE(blow.benumb());
    // -20 plus the default defence of 2.
    EXPECT_EQ(blow.realAttack(), -18);
}

TEST(HealthModel, ReduceDamageIsAddedToTheBlow) {
    HookedHealth struck(100);
    struck.reduction = 3;
    FakeUnit target(&struck);
    EXPECT_EQ(Strike(nullptr, target, -10).realChange(), -5);  // -10 + defence 2 + 3
}

TEST(HealthModel, ABlowFromBehindIsMarked) {
    HookedHealth a(100);
    HookedHealth b(100);
    FakeUnit source(&a);
    FakeUnit target(&b);
    // The target's answer decides, not the source's. With no source there is no one to stand
    // behind it, so the flag has no effect.
    target.backTurned = true;
    EXPECT_TRUE(HealthObject(&source, target, -1, 0, 0, true, true).isBackDamage());
    EXPECT_FALSE(HealthObject(nullptr, target, -1, 0, 0, true, true).isBackDamage());
    target.backTurned = false;
    EXPECT_FALSE(HealthObject(&source, target, -1, 0, 0, true, true).isBackDamage());
}

TEST(HealthModel, ReviveRefillsAndReports) {
    HookedHealth unit(120);
    // Set before the log is attached, so the one line expected below comes from revive, which
    // raises no change event.
    unit.SetHealth(0);
    EventLog log(unit);
    unit.revive();
    EXPECT_EQ(unit.health(), 120);
    EXPECT_FALSE(unit.dead());
    EXPECT_EQ(log.lines, std::vector<std::string>{"health 120"});
}

TEST(HealthModel, InvincibleChangesAreReportedOnce) {
    HookedHealth unit(10);
    EventLog log(unit);
    // The unit starts out vulnerable, so this call changes nothing and raises nothing. The
    // repeated true is silent too.
    unit.setInvincible(false);
    unit.setInvincible(true);
    unit.setInvincible(true);
    unit.setInvincible(false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"invincible", "vulnerable"}));
}

TEST(HealthModel, CountersAndTheCriticalEvent) {
    HookedHealth unit(10);
    EventLog log(unit);
    // Each call adds one to its own counter, and the critical one alone raises an event as well.
    unit.triggerStatCritical();
    unit.triggerStatDodge();
    unit.triggerStatKillImmediately();
    unit.triggerStatInvincibleDefense();
    EXPECT_EQ(unit.triggerCriticalCount(), 1);
    EXPECT_EQ(unit.triggerDodgeCount(), 1);
    EXPECT_EQ(unit.triggerKillImmediatelyCount(), 1);
    EXPECT_EQ(unit.invincibleDefenseCount(), 1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"critical"});
}

TEST(HealthModel, ClearEventsDropsEverySubscriber) {
    HookedHealth unit(10);
    EventLog log(unit);
    unit.clearEvents();
    // Would take the unit from 10 to zero. The two calls after it raise events in the tests above,
    // so an empty log shows that their subscribers are gone.
    unit.changeCurrentHealth(-20, true);
    unit.setInvincible(true);
    unit.triggerStatCritical();
    EXPECT_TRUE(log.lines.empty());
}

TEST(HealthModel, AHealBringsAFallenUnitBackWithoutRevive) {
    HookedHealth unit(10);
    unit.SetHealth(0);
    FakeUnit target(&unit);
    // Being dead follows from the health and is not remembered separately: 0 + 4 = 4 is enough to
    // be alive again.
    Strike(nullptr, target, 4);
    EXPECT_EQ(unit.health(), 4);
    EXPECT_FALSE(unit.dead());
}

struct TextCase {
    double change;
    double defense;
    const char* text;

    friend void PrintTo(const TextCase& c, std::ostream* os) {
        const std::streamsize precision = os->precision(15);  // -1234567 in full
        *os << c.change << " against defence " << c.defense << ": " << ::testing::PrintToString(c.text);
        // The stream belongs to the test framework, so its precision is put back for whatever is
        // printed next.
        os->precision(precision);
    }
};

class ChangeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ChangeTextTest, IsTheAbbreviatedCeiling) {
    // The maximum is far above the largest blow, so the health never limits a result.
    HookedHealth unit(1e9);
    unit.setDefense(GetParam().defense);
    FakeUnit target(&unit);
    HealthObject blow(nullptr, target, GetParam().change, 0, 0, true, true);
    blow.changeHealth();
    EXPECT_EQ(blow.realChangeString(), GetParam().text);
    // A heal has a real attack of 0, so its attack text would not match the "50" of the healing
    // case.
    if (blow.isDamage()) {
        EXPECT_EQ(blow.realAttackString(), GetParam().text);
    }
}

// The ceiling moves negative numbers towards zero: -12.3 gives "-12", and -0.4 gives "0" without a
// minus sign. Defence comes first, so -5 against 10 is already 0, and large values are then
// shortened as in toMPString.
INSTANTIATE_TEST_SUITE_P(Values, ChangeTextTest,
                         ::testing::Values(TextCase{-12.3, 0, "-12"}, TextCase{-150000, 0, "-150K"},
                                           TextCase{-0.4, 0, "0"}, TextCase{-5, 10, "0"}, TextCase{50, 0, "50"},
                                           TextCase{-1234567, 0, "-1.23M"}));

TEST(HealthModel, TheHeroTakesFoeBlowsAgainstDefenceTwo) {
    // Built from a default HeroConfig, so the defence of 2 comes from the code and not from a
    // table row. A blow of 2 is absorbed whole, and -2.5 + 2 = -0.5 leaves 99.5: health keeps
    // fractions, even though the shown text does not.
    HeroData hero{HeroConfig{}};
    hero.reset(100);
    FakeUnit target(&hero);
    EXPECT_EQ(Strike(nullptr, target, -2).realChange(), 0);
    EXPECT_EQ(hero.health(), 100);
    Strike(nullptr, target, -2.5);
    EXPECT_EQ(hero.health(), 99.5);
}

}  // namespace
}  // namespace flankfist
