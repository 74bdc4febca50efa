/*
 * Checks which sounds a swing, a landed blow and a retreat start, by reading their names back from
 * the trace. A test gives one key press, steps past the moment of interest and looks at the list
 * from Sounds(), which is in the order of play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/feedback/AudioManager.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::HeroFixture;

// AtkDelay 0.25 s = 16 frames of 1/64 s.
constexpr int WIND_UP_FRAMES = 16;

class HeroSoundTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        HeroInBattle();
    }

    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& line : Lines("sound")) {
            // The background music is left out, as it would upset the counts and the place of the
            // first sound.
            if (line["name"] != AudioManager::BGM_NAME) names.push_back(line["name"]);
        }
        return names;
    }
};

TEST_F(HeroSoundTest, ASwingPlaysOneOfTheFiveSwingsAndALandedBlowItsTwoHitSounds) {
    EnemyBase* foe = SpawnFoe(1.5f, -1);
    ASSERT_NE(foe, nullptr);
    PressRight();
    Step();
    ASSERT_EQ(Sounds().size(), 1u);
    const auto& swings = AudioManager::HERO_ATTACK_SOUNDS;
    EXPECT_NE(std::find(swings.begin(), swings.end(), Sounds().front()), swings.end()) << Sounds().front();
    Step(WIND_UP_FRAMES);
    // Which swing was played may vary, so the first entry is compared with itself; the two hit
    // sounds after it are fixed.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Sounds().front(), "heroattackoverlay1", "hit1"}));
}

TEST_F(HeroSoundTest, ASwingAtNothingPlaysNoHitSounds) {
    PressRight();
    Step(WIND_UP_FRAMES + 1);
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(HeroSoundTest, ARetreatWhooshes) {
    ASSERT_NE(SpawnFoe(1.5f, -1), nullptr);
    PressLeft();  // the foe stands only on the right, which the hero faces
    Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"retreat"}));
}

}  // namespace
}  // namespace flankfist
