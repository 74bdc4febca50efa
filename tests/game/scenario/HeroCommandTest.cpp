/*
 * Presses single keys against the lone foe of a running battle and checks the hero's answer in
 * timing, state and distance. The fixture first fights until a foe stands within 3 units, so each
 * test begins with a target near. A test notes LineCount() before its key press and then reads
 * only trace lines from that index on, which keeps earlier states and blows out of the result.
 */
#include "tests/game/scenario/GameScenario.h"

namespace flankfist::scenario {
namespace {


// Fixture chapter 3 sends one Brawler in from the left.
class HeroCommandOnStage : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        StartChapter(3);
        ASSERT_TRUE(FightUntil([&] { return FoeWithin(3.0f) != nullptr; }, 30.0));
    }

    // Returns the first active foe in dictionary order, not the nearest. The hero is used
    // unchecked, so call it only once a chapter has started.
    const EnemyBase* FoeWithin(float reach) const {
        const Player* hero = PlayerManager::Instance().CurPlayer();
        for (const auto& [key, foe] : EnemyManager::Instance().EnemyDict()) {
            if (foe->active() && std::abs(foe->Node().x - hero->Node().x) <= reach) {
                return foe;
            }
        }
        return nullptr;
    }

    // The hero's state entries recorded from trace line `from` on.
    std::vector<Json> HeroStatesFrom(std::size_t from) const {
        std::vector<Json> states;
        for (std::size_t i = from; i < _sink->lines.size(); ++i) {
            const Json& line = _sink->lines[i];
            if (line["ev"] == "state" && line["fsm"] == "Player0") {
                states.push_back(line);
            }
        }
        return states;
    }

    // Reads the trace, not the current state, so a state entered and left again since `from` still
    // counts.
    bool HeroEnteredFrom(std::size_t from, const char* state) const {
        for (const Json& line : HeroStatesFrom(from)) {
            if (line["state"] == state) {
                return true;
            }
        }
        return false;
    }

    static float HeroX() { return PlayerManager::Instance().CurPlayer()->Node().x; }
};

TEST_F(HeroCommandOnStage, TheBlowLandsAtkDelayAfterTheCommand) {
    const double atkDelay = PlayerManager::Instance().curPlayerVo().AtkDelay;
    ASSERT_GT(atkDelay, 0.0);
    const std::size_t from = LineCount();
    _engine.PressLeft();
    ASSERT_TRUE(FightUntil(
        [&] {
            for (std::size_t i = from; i < LineCount(); ++i) {
                if (_sink->lines[i]["ev"] == "blow" && _sink->lines[i]["source"] == "Player0") {
                    return true;
                }
            }
            return false;
        },
        2.0));
    const std::vector<Json> states = HeroStatesFrom(from);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front()["state"], "PlayerAttack");
    Json blow;
    for (std::size_t i = from; i < LineCount(); ++i) {
        if (_sink->lines[i]["ev"] == "blow") {
            blow = _sink->lines[i];
        }
    }
    // With a delay of 0.1 s, for example, the wind-up may run from 0.09999 s up to just under
    // 0.11667 s, one frame later.
    const double windUp = blow["t"].get<double>() - states.front()["t"].get<double>();
    // The first frame at which the wind-up has fully passed.
    EXPECT_GE(windUp, atkDelay - 1e-5);
    EXPECT_LT(windUp, atkDelay + DT);
}

TEST_F(HeroCommandOnStage, TappingAwayFromTheOnlyFoesRetreatsExactly3225Units) {
    // Turn to the foe and strike first, so that the hero faces it.
    std::size_t from = LineCount();
    _engine.PressLeft();
    ASSERT_TRUE(FightUntil([&] { return HeroEnteredFrom(from, "PlayerHold"); }, 3.0));
    ASSERT_LT(PlayerManager::Instance().CurPlayer()->transform().localScale().x, 0.0f);

    const float before = HeroX();
    // Must move past the first attack: the wait below reads `from` by reference, and the earlier
    // PlayerHold would end it at once.
    from = LineCount();
    _engine.PressRight();
    ASSERT_TRUE(FightUntil([&] { return HeroEnteredFrom(from, "PlayerHold"); }, 3.0));
    const std::vector<Json> states = HeroStatesFrom(from);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front()["state"], "PlayerBack");
    EXPECT_NEAR(HeroX() - before, 3.225f, 1e-4f);
    // Still facing the foe.
    EXPECT_LT(PlayerManager::Instance().CurPlayer()->transform().localScale().x, 0.0f);
}

}  // namespace
}  // namespace flankfist::scenario
