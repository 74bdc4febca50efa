// The reach indicator never lies: in thousands of random situations, what Player::StrikeWouldLand
// says of a side before the press is exactly what the blow then does, and what the indicator
// shows after a frame is what StrikeWouldLand says; worked out only when something it reads
// changed, it still follows every such change on the next frame.
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/FrontCandidates.h"
#include "game/actors/ReachIndicator.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::FRAME;
using testing::HeroFixture;
using testing::WeaponRow;

constexpr int WEAPONS = 11;
// The last weapons nudge the hero hard through the wind-up, one forwards and two backwards: a
// nudge alone can then carry the hero into reach, past its target or back out of reach, the last
// one faster than the hero closes in again.
constexpr int GENTLE_WEAPONS = 8;
constexpr int SITUATIONS_PER_WEAPON = 400;
constexpr int FOES = 4;

float Uniform(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

class ReachIndicatorTest : public HeroFixture {
protected:
    ReachIndicator& Indicator() const { return *hero->HpParent->GetComponentInChildren<ReachIndicator>(); }

    // What the indicator shows on each side is what a strike that way would do.
    void ExpectIndicatorTellsTheStrike(const std::string& where) const {
        for (const int dir : {-1, 1}) {
            EXPECT_EQ(Indicator().lit(dir), hero->StrikeWouldLand(dir) != nullptr) << where << ", side " << dir;
        }
    }

    // Everything the indicator draws: its own place and scale under the bar, and each zone's and
    // edge's place, size and colour.
    struct Drawing {
        engine::Vec3 at{};
        engine::Vec3 scale{};
        std::vector<std::tuple<engine::Vec3, engine::Vec2, engine::Color>> parts;
        bool operator==(const Drawing&) const = default;
    };
    static Drawing DrawingOf(const ReachIndicator& indicator) {
        Drawing drawing{indicator.transform().localPosition(), indicator.transform().localScale(), {}};
        for (const char* part : {"ZoneLeft", "ZoneRight", "EdgeLeft", "EdgeRight"}) {
            const auto* sprite = indicator.gameObject().FindChild(part)->GetComponent<engine::SpriteRenderer>();
            drawing.parts.emplace_back(sprite->transform().localPosition(), sprite->size(), sprite->color());
        }
        return drawing;
    }
    // What the indicator draws is what one laid out afresh for the hero as it stands draws.
    void ExpectIndicatorDrawnAfresh(const std::string& where) {
        ReachIndicator* fresh = ReachIndicator::Attach(*hero);
        ASSERT_NE(fresh, nullptr);
        Step();
        EXPECT_TRUE(DrawingOf(Indicator()) == DrawingOf(*fresh)) << where;
        engine::GameObject::Destroy(fresh->gameObject());
        Step();
    }

    // `N` foes at the origin walking in from the right; true when every one of them loaded.
    template <std::size_t N>
    bool SpawnFoesAtTheOrigin(std::array<EnemyBase*, N>& foes) {
        for (EnemyBase*& foe : foes) {
            foe = SpawnFoe(0, -1);
            if (foe == nullptr) return false;
        }
        return true;
    }
};

TEST_F(ReachIndicatorTest, TheIndicatorLightsExactlyWhenThePressedBlowLands) {
    std::mt19937 rng(16);
    int landed = 0;
    int missed = 0;
    for (int w = 0; w < WEAPONS; ++w) {
        WeaponRow weapon;
        weapon.range = Uniform(rng, 0.1f, 1.0f);
        weapon.moveGap = Uniform(rng, 0.0f, 0.5f);
        weapon.moveSpeed = w == 0 ? 0.0 : Uniform(rng, 2.0f, 15.0f);
        weapon.atkDelay = Uniform(rng, 0.1f, 0.4f);
        weapon.attackStrength = w < GENTLE_WEAPONS        ? Uniform(rng, 0.0f, 0.01f)
                                : w < GENTLE_WEAPONS + 2 ? (w == GENTLE_WEAPONS ? 1.0f : -1.0f) * Uniform(rng, 100.0f, 300.0f)
                                                         : -Uniform(rng, 2000.0f, 6000.0f);
        RestartWith(weapon, FRAME);
        HeroInBattle();
        std::array<EnemyBase*, FOES> foes{};
        ASSERT_TRUE(SpawnFoesAtTheOrigin(foes));
        for (int s = 0; s < SITUATIONS_PER_WEAPON; ++s) {
            const float heroX = Uniform(rng, -2.0f, 2.0f);
            hero->AtkMove(heroX);
            hero->SetPlayerFace(rng() % 2 == 0 ? 1 : -1);
            std::array<engine::Vec2, FOES> placed{};
            for (std::size_t i = 0; i < foes.size(); ++i) {
                // Some foes share a spot, some stand too high or too low, some lie dead.
                const float x = (i > 0 && rng() % 5 == 0) ? placed[i - 1].x : heroX + Uniform(rng, -5.0f, 5.0f);
                const float y = rng() % 7 == 0 ? Uniform(rng, -0.8f, 0.8f) : 0.0f;
                placed[i] = {x, y};
                foes[i]->transform().SetLocalPosition({x, y, 0});
                HealthData& health = *foes[i]->unitData;
                health.changeCurrentHealth((rng() % 6 == 0 ? 0.0 : health.maxHealth()) - health.health(), false);
            }
            const int dir = rng() % 2 == 0 ? 1 : -1;
            EnemyBase* predicted = hero->StrikeWouldLand(dir);
            std::array<double, FOES> before{};
            for (std::size_t i = 0; i < foes.size(); ++i) before[i] = foes[i]->unitData->health();

            ASSERT_TRUE(hero->CanNextState());
            PlayerManager::Instance().PlayerAttack(dir);
            for (int frame = 0; frame < 100 && !hero->CanNextState(); ++frame) Step();
            ASSERT_TRUE(hero->CanNextState()) << "the wind-up never ended";

            EnemyBase* struck = nullptr;
            for (std::size_t i = 0; i < foes.size(); ++i) {
                ASSERT_EQ(foes[i]->Node().x, placed[i].x) << "the situation did not hold still";
                if (foes[i]->unitData->health() < before[i]) struck = foes[i];
            }
            ASSERT_EQ(struck, predicted) << "weapon " << w << ", situation " << s << ": hero at " << heroX
                                         << " pressing " << dir;
            (struck != nullptr ? landed : missed) += 1;
        }
    }
    // Both answers come up often enough for the comparison to mean something.
    EXPECT_GT(landed, WEAPONS * SITUATIONS_PER_WEAPON / 10);
    EXPECT_GT(missed, WEAPONS * SITUATIONS_PER_WEAPON / 10);
}

// The indicator keeps what it worked out while nothing it reads changes: in crowds with shared
// spots, foes level with the hero, foes off its height and fallen foes, what it shows after each
// frame is what the strike itself would do.
TEST_F(ReachIndicatorTest, AfterEveryFrameTheIndicatorShowsWhatAStrikeWouldDo) {
    std::mt19937 rng(18);
    HeroInBattle();
    std::array<EnemyBase*, 6> foes{};
    ASSERT_TRUE(SpawnFoesAtTheOrigin(foes));
    int lit = 0;
    for (int s = 0; s < 600; ++s) {
        HealthData& heroHealth = *hero->heroData;
        heroHealth.changeCurrentHealth(heroHealth.maxHealth() - heroHealth.health(), false);
        const float heroX = Uniform(rng, -2.0f, 2.0f);
        hero->AtkMove(heroX);
        hero->SetPlayerFace(rng() % 2 == 0 ? 1 : -1);
        for (std::size_t i = 0; i < foes.size(); ++i) {
            const unsigned pick = rng() % 8;
            const float x = pick == 0   ? heroX
                            : pick == 1 && i > 0 ? foes[i - 1]->Node().x
                                          : heroX + Uniform(rng, -3.0f, 3.0f);
            const float y = rng() % 7 == 0 ? Uniform(rng, -0.8f, 0.8f) : 0.0f;
            foes[i]->transform().SetLocalPosition({x, y, 0});
            HealthData& health = *foes[i]->unitData;
            health.changeCurrentHealth((rng() % 6 == 0 ? 0.0 : health.maxHealth()) - health.health(), false);
        }
        Step();
        ASSERT_TRUE(hero->active());
        ExpectIndicatorTellsTheStrike("situation " + std::to_string(s));
        lit += Indicator().lit(-1) + Indicator().lit(1);
        if (HasFailure()) return;
    }
    EXPECT_GT(lit, 100) << "too few lit zones for the comparison to mean something";
}

// Each change the indicator reads from, made alone after frames in which nothing changed, shows
// on the next frame.
TEST_F(ReachIndicatorTest, TheIndicatorFollowsEveryChangeItReadsOnTheNextFrame) {
    HeroInBattle();
    EnemyBase* front = SpawnFoe(1.5f, -1);
    ASSERT_NE(front, nullptr);
    Step();
    ASSERT_TRUE(Indicator().lit(1));
    EnemyBase* other = nullptr;
    const auto zoneRightOfHero = [&] {
        return Indicator().transform().lossyScale().x > 0;  // the zones' frame is the stage's, not the hero's turned one
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<bool()> seen;
    };
    const std::vector<Case> cases = {
        {"the front foe steps out of reach", [&] { front->transform().SetLocalPosition({4.0f, 0, 0}); },
         [&] { return !Indicator().lit(1); }},
        {"it steps back into reach", [&] { front->transform().SetLocalPosition({1.5f, 0, 0}); },
         [&] { return Indicator().lit(1); }},
        // No closing-in and no reach beyond the two footprints (0.65 each): 1.5 apart is too far.
        {"the hero's blow shortens",
         [&] {
             PlayerVo vo = hero->CurPlayerVo();
             vo.Range = 0;
             vo.MoveSpeed = 0;
             vo.AtkStrength = 0;
             hero->SetPlayerData(vo);
         },
         [&] { return !Indicator().lit(1); }},
        {"the hero steps up to it", [&] { hero->AtkMove(0.5f); }, [&] { return Indicator().lit(1); }},
        // The foes the hero may face are kept while its height is: leaving that height drops them,
        // coming back finds them again.
        {"the hero rises off the foe's height",
         [&] { hero->transform().SetLocalPosition({0.5f, 0.6f, 0}); }, [&] { return !Indicator().lit(1); }},
        {"it comes back down", [&] { hero->transform().SetLocalPosition({0.5f, 0, 0}); },
         [&] { return Indicator().lit(1); }},
        // Only the hero's x moves, past the front foe: it is in front on the other side now.
        {"the hero steps past it", [&] { hero->AtkMove(2.0f); },
         [&] { return !Indicator().lit(1) && Indicator().lit(-1); }},
        {"and back", [&] { hero->AtkMove(0.5f); }, [&] { return Indicator().lit(1) && !Indicator().lit(-1); }},
        {"the hero turns round",
         [&] {
             const engine::Vec3 scale = hero->transform().localScale();
             hero->transform().SetLocalScale({-scale.x, scale.y, scale.z});
         },
         [&] { return zoneRightOfHero() && Indicator().lit(1); }},
        {"a foe comes in on the other side",
         [&] {
             other = SpawnFoe(hero->Node().x - 1.0f, 1);
             ASSERT_NE(other, nullptr);
         },
         [&] { return Indicator().lit(-1); }},
        {"that foe steps back out of reach", [&] { other->transform().SetLocalPosition({hero->Node().x - 1.5f, 0, 0}); },
         [&] { return !Indicator().lit(-1); }},
        {"its footprint widens to within reach", [&] { other->SetSize({other->Size().x + 1.0f, other->Size().y}); },
         [&] { return Indicator().lit(-1); }},
        {"the hero's own footprint widens", [&] { hero->SetSize({hero->Size().x + 0.5f, hero->Size().y}); },
         [&] { return Indicator().lit(-1); }},
        {"the hero's blow reaches farther",
         [&] {
             PlayerVo vo = hero->CurPlayerVo();
             vo.Range += 0.25f;
             vo.AtkRange += 0.25f;
             hero->SetPlayerData(vo);
         },
         [&] { return Indicator().lit(-1); }},
        {"it falls by its health alone",
         [&] { other->unitData->changeCurrentHealth(-other->unitData->health(), false); },
         [&] { return !Indicator().lit(-1); }},
        {"the front foe leaves the stage",
         [&] { EnemyManager::Instance().RecyleEnemy(front->GetFsmKey()); }, [&] { return !Indicator().lit(1); }},
        {"the bar is raised", [&] {
             const engine::Vec3 at = hero->HpParent->transform().localPosition();
             hero->HpParent->transform().SetLocalPosition({at.x, at.y + 1.0f, at.z});
         },
         [&] { return std::fabs(Indicator().transform().position().y - hero->transform().position().y) < 1e-5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Step(3);  // frames in which nothing changes
        c.apply();
        Step();
        EXPECT_TRUE(c.seen());
        ExpectIndicatorTellsTheStrike(c.change);
        ExpectIndicatorDrawnAfresh(c.change);
    }
}

// The foes found once for the hero's height give the very front foes the registry's search gives,
// wherever on x the hero then stands: the first ask and the sorted ones after it, foes sharing a
// spot, level with the hero, off its height or fallen, and far from the hero, where the distances
// to several foes round to one and the first in the registry must still win.
TEST_F(ReachIndicatorTest, TheFoesFoundOnceGiveTheFrontFoesWhereverTheHeroStands) {
    std::mt19937 rng(19);
    HeroInBattle();
    std::array<EnemyBase*, 7> foes{};
    ASSERT_TRUE(SpawnFoesAtTheOrigin(foes));
    for (int layout = 0; layout < 60; ++layout) {
        const bool spreadSmall = layout % 3 == 0;  // a hair apart: seen from afar, all equally near
        for (std::size_t i = 0; i < foes.size(); ++i) {
            const unsigned pick = rng() % 6;
            const float x = spreadSmall         ? Uniform(rng, 0.0f, 0.0002f)
                            : pick == 0 && i > 0 ? foes[i - 1]->Node().x
                                                 : Uniform(rng, -3.0f, 3.0f);
            const float y = rng() % 6 == 0 ? Uniform(rng, -0.8f, 0.8f) : 0.0f;
            foes[i]->transform().SetLocalPosition({x, y, 0});
            HealthData& health = *foes[i]->unitData;
            health.changeCurrentHealth((rng() % 6 == 0 ? 0.0 : health.maxHealth()) - health.health(), false);
        }
        std::vector<float> heroXs = {-1000.0f, 1000.0f, -100000.0f, 100000.0f, 0.0f};
        for (const EnemyBase* foe : foes) {
            const float x = foe->Node().x;
            heroXs.insert(heroXs.end(), {x, std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)});
        }
        for (int i = 0; i < 10; ++i) heroXs.push_back(Uniform(rng, -4.0f, 4.0f));
        FrontCandidates candidates;
        candidates.Find(*hero);
        for (const float heroX : heroXs) {
            hero->AtkMove(heroX);
            const Player::FrontTargets expected = hero->FindFrontTargets();
            const Player::FrontTargets found = candidates.Of(heroX);
            ASSERT_EQ(found.right, expected.right) << "layout " << layout << ", hero at " << heroX;
            ASSERT_EQ(found.left, expected.left) << "layout " << layout << ", hero at " << heroX;
        }
    }
}

}  // namespace
}  // namespace flankfist
