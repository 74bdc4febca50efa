// The reach indicator never lies: in thousands of random situations, what Player::StrikeWouldLand
// says of a side before the press is exactly what the blow then does.
#include <array>
#include <random>
#include <vector>

#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::FRAME;
using testing::HeroFixture;
using testing::WeaponRow;

constexpr int WEAPONS = 8;
constexpr int SITUATIONS_PER_WEAPON = 400;
constexpr int FOES = 4;

float Uniform(std::mt19937& rng, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

class ReachIndicatorTest : public HeroFixture {};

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
        weapon.attackStrength = Uniform(rng, 0.0f, 0.01f);
        RestartWith(weapon, FRAME);
        HeroInBattle();
        std::array<EnemyBase*, FOES> foes{};
        for (EnemyBase*& foe : foes) {
            foe = SpawnFoe(0, -1);
            ASSERT_NE(foe, nullptr);
        }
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

}  // namespace
}  // namespace flankfist
