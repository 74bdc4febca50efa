// What a blow looks, sounds and feels like, and what a foe's wind-up and a crowd show. All of it
// drawn only: the tests also check that nothing the rules read has moved.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/HealthData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Surface.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/FoeTell.h"
#include "game/actors/HeroHitFeedback.h"
#include "game/actors/ReachIndicator.h"
#include "game/feedback/HitTextManager.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::HeroFixture;

class HitFeedbackTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        HeroInBattle();
        HitTextManager::Instance().Init();
        Step(3);
        ASSERT_TRUE(HitTextManager::Instance().hasTemplate());
        foe = SpawnFoe(1.5f, -1);
        ASSERT_NE(foe, nullptr);
        Step();
    }

    HeroHitFeedback& Feedback() const { return *hero->gameObject().GetComponent<HeroHitFeedback>(); }

    // The figures showing now, as (text, height above the feet at the start of the show).
    std::vector<std::pair<std::string, float>> Figures() const {
        std::vector<std::pair<std::string, float>> shown;
        for (std::size_t i = 0; i < HitTextManager::Instance().poolSize(); ++i) {
            HitText* text = HitTextManager::Instance().at(i);
            if (text != nullptr && text->IsUse()) {
                shown.emplace_back(text->txtHp->text(), text->transform().position().y);
            }
        }
        return shown;
    }

    int Count(const std::string& ev, const std::string& field, const std::string& value) const {
        int n = 0;
        for (const auto& line : Lines(ev)) n += line[field] == value ? 1 : 0;
        return n;
    }

    EnemyBase* foe = nullptr;
};

TEST_F(HitFeedbackTest, AFoesBlowFlashesShakesAndSoundsWithoutMovingTheCamera) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 cameraAt = camera->transform().position();
    hero->changeHealth(foe, -12, 0, 0, true, true);
    Step();
    EXPECT_TRUE(Feedback().flashing());
    EXPECT_TRUE(Feedback().shaking());
    EXPECT_TRUE(hero->gameObject().GetComponent<engine::SkeletonRenderer>()->highlight().has_value());
    EXPECT_NE(camera->shakeOffset(), (engine::Vec2{}));
    EXPECT_EQ(camera->transform().position(), cameraAt);
    EXPECT_EQ(Count("sound", "name", "hit3"), 1);  // the rumble needs a device: seen in the game's own trace

    StepSeconds(0.5);
    EXPECT_FALSE(Feedback().flashing());
    EXPECT_EQ(camera->shakeOffset(), (engine::Vec2{}));
    EXPECT_FALSE(hero->gameObject().GetComponent<engine::SkeletonRenderer>()->highlight().has_value());
}

TEST_F(HitFeedbackTest, TheHerosFigureRisesAboveItsBarAndAFoesAboveItsLabel) {
    hero->changeHealth(foe, -12, 0, 0, true, true);
    foe->changeHealth(hero, -20, 0, 0, true, true);
    const auto figures = Figures();
    ASSERT_EQ(figures.size(), 2u);
    const float heroLabel = hero->HpTxt->transform().position().y;
    const float foeLabel = foe->hpTxt->transform().position().y;
    EXPECT_EQ(figures[0].first, "-12");
    EXPECT_GT(figures[0].second, heroLabel + 0.3f);
    EXPECT_EQ(figures[1].first, "-20");
    EXPECT_GT(figures[1].second, foeLabel + 0.3f);
}

TEST_F(HitFeedbackTest, AHealShowsAGreenFigure) {
    hero->changeHealth(foe, -30, 0, 0, true, true);
    Step(2);
    hero->changeHealth(foe, 8, 0, 0, false, false);
    const auto figures = Figures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[1].first, "+8");
    const HitText* heal = HitTextManager::Instance().at(1);
    ASSERT_NE(heal, nullptr);
    EXPECT_GT(heal->txtHp->color().g, 0.9f);
    EXPECT_LT(heal->txtHp->color().r, 0.5f);
}

TEST_F(HitFeedbackTest, LowHealthPulsesAVignetteAndDeathShowsKnockOutWithNoMoreFigures) {
    hero->changeHealth(foe, -70, 0, 0, true, true);  // 100 - (70 - 2) = 32 %: not yet low
    Step();
    EXPECT_FALSE(Feedback().vignetteShown());
    hero->changeHealth(foe, -5, 0, 0, true, true);  // 29 %
    Step();
    EXPECT_TRUE(Feedback().vignetteShown());

    hero->changeHealth(foe, -100, 0, 0, true, true);
    Step();
    ASSERT_TRUE(hero->IsDead());
    EXPECT_FALSE(Feedback().vignetteShown());
    EXPECT_TRUE(Feedback().knockOutShown());
    const std::size_t shown = Figures().size();
    const std::size_t blows = Lines("blow").size();
    hero->changeHealth(foe, -12, 0, 0, true, true);
    EXPECT_EQ(Lines("blow").size(), blows + 1) << "the blow itself still counts";
    EXPECT_EQ(Figures().size(), shown) << "but the fallen hero shows no more figures";
}

// The vignette lays its bands out again only when it is shown anew or the camera's height
// changed, and otherwise only pulses: each change still shows on the next frame.
TEST_F(HitFeedbackTest, TheVignetteFollowsEveryChangeOnTheNextFrame) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    HealthData& health = *hero->heroData;
    const auto setShare = [&](double share) {
        health.changeCurrentHealth(share * health.maxHealth() - health.health(), false);
    };
    std::vector<engine::SpriteRenderer*> bands;
    std::vector<float> alphas;  // each band's, the frame before
    const auto overlay = [&] { return camera->gameObject().FindChild("HeroOverlay"); };
    const auto bandsFitTheCamera = [&] {
        const float halfHeight = camera->orthographicSize();
        const float halfWidth = halfHeight * static_cast<float>(engine::SURFACE_WIDTH) / engine::SURFACE_HEIGHT;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const bool upright = i < 6;  // the left and right edges' bands, then the bottom and top ones
            const engine::Vec3 at = bands[i]->transform().localPosition();
            if (!bands[i]->gameObject().activeInHierarchy() ||
                (upright ? bands[i]->size().y != 2.0f * halfHeight || std::fabs(at.x) != halfWidth
                         : bands[i]->size().x != 2.0f * halfWidth || std::fabs(at.y) != halfHeight)) {
                return false;
            }
        }
        return true;
    };
    const auto pulsed = [&] {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (bands[i]->color().a == alphas[i]) return false;
        }
        return true;
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<bool()> seen;
    };
    const std::vector<Case> cases = {
        {"health runs low", [&] { setShare(0.2); }, [&] { return Feedback().vignetteShown() && bandsFitTheCamera(); }},
        {"nothing but time passes", [] {}, [&] { return bandsFitTheCamera() && pulsed(); }},
        {"the camera comes closer", [&] { camera->SetOrthographicSize(camera->orthographicSize() * 0.75f); },
         [&] { return bandsFitTheCamera() && pulsed(); }},
        {"health is back above the mark", [&] { setShare(0.8); },
         [&] {
             return !Feedback().vignetteShown() && !overlay()->activeSelf() &&
                    std::none_of(bands.begin(), bands.end(), [](auto* band) { return band->gameObject().activeSelf(); });
         }},
        {"the camera goes back while it is hidden", [&] { camera->SetOrthographicSize(camera->orthographicSize() / 0.75f); },
         [&] { return !overlay()->activeSelf(); }},
        {"health runs low again", [&] { setShare(0.1); }, [&] { return Feedback().vignetteShown() && bandsFitTheCamera(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Step(3);  // frames in which nothing changes
        if (overlay() != nullptr && bands.empty()) overlay()->GetComponentsInChildren(bands, true);
        alphas.clear();
        for (const auto* band : bands) alphas.push_back(band->color().a);
        c.apply();
        Step();
        if (bands.empty()) {
            ASSERT_NE(overlay(), nullptr);
            overlay()->GetComponentsInChildren(bands, true);
            ASSERT_EQ(bands.size(), 12u);
        }
        EXPECT_TRUE(c.seen());
    }
}

// The fall is played slowly for a moment of real time, then the game runs at its own pace again.
TEST_F(HitFeedbackTest, TheHerosDeathSlowsTheGameForAMomentOfRealTime) {
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    hero->changeHealth(foe, -200, 0, 0, true, true);
    Step();
    ASSERT_TRUE(hero->IsDead());
    EXPECT_TRUE(Feedback().slowingDown());
    EXPECT_EQ(engine::Time::timeScale(), HeroHitFeedback::DEATH_SLOW_SCALE);
    Step();
    EXPECT_NEAR(engine::Time::deltaTime(), HeroHitFeedback::DEATH_SLOW_SCALE * engine::Time::unscaledDeltaTime(), 1e-6f);

    StepSeconds(HeroHitFeedback::DEATH_SLOW_SECONDS);  // real seconds: the headless frames are fixed
    EXPECT_FALSE(Feedback().slowingDown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HitFeedbackTest, FoesOnOneSpotAreCountableAndTheirLabelsStepUp) {
    EnemyBase* second = SpawnFoe(1.5f, -1);
    EnemyBase* third = SpawnFoe(1.6f, -1);
    ASSERT_NE(third, nullptr);
    Step();
    const FoeTell* tells[] = {foe->gameObject().GetComponent<FoeTell>(), second->gameObject().GetComponent<FoeTell>(),
                              third->gameObject().GetComponent<FoeTell>()};
    EXPECT_EQ(tells[0]->stackIndex(), 0);
    EXPECT_EQ(tells[1]->stackIndex(), 1);
    EXPECT_EQ(tells[2]->stackIndex(), 2);
    EXPECT_LT(foe->hpTxt->transform().position().y + 0.3f, second->hpTxt->transform().position().y);
    EXPECT_LT(second->hpTxt->transform().position().y + 0.3f, third->hpTxt->transform().position().y);
    // The front foe's figure starts above the whole stack's labels, not only its own.
    foe->changeHealth(hero, -20, 0, 0, true, true);
    const auto figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_GT(figures[0].second, third->hpTxt->transform().position().y + 0.3f);
    // The drawing moves, the foes do not.
    EXPECT_NE(second->gameObject().GetComponent<engine::SkeletonRenderer>()->drawOffset(), (engine::Vec2{}));
    EXPECT_EQ(second->Node().x, 1.5f);

    // A foe apart from the others stands alone again.
    third->transform().SetLocalPosition({3.0f, 0, 0});
    Step();
    EXPECT_EQ(tells[2]->stackIndex(), 0);
    EXPECT_EQ(third->gameObject().GetComponent<engine::SkeletonRenderer>()->drawOffset(), (engine::Vec2{}));
}

// A spot is every live foe closer than 0.35 on x and 0.5 in height, so spots overlap: one foe can
// share a spot with two that do not share one with each other. Counted for the whole crowd at once,
// each foe must still get exactly its own neighbours, on one height and on several, with the
// fallen left out, frame after frame.
TEST_F(HitFeedbackTest, OverlappingSpotsCountEachFoesOwnNeighbours) {
    struct Placing {
        float x;
        float y;
    };
    struct Expected {
        int below;
        int size;
    };
    struct Case {
        const char* name;
        std::vector<Placing> placings;  // registry order; the fixture's foe is the first
        int fallen;                     // index of a foe killed first, or -1
        std::vector<Expected> spots;    // for the fallen one: none (0, 0)
        bool byHealthAlone = false;     // the fall is the health's own, past the foe's changeHealth
    };
    const std::vector<Case> cases = {
        {"one height, chained", {{1.5f, 0}, {1.7f, 0}, {1.9f, 0}, {2.3f, 0}, {1.6f, 0}}, -1,
         {{0, 3}, {1, 4}, {1, 3}, {0, 1}, {3, 4}}},
        {"a foe raised out of the chain", {{1.5f, 0}, {1.7f, 0}, {1.9f, 1.0f}, {2.3f, 0}, {1.6f, 0}}, -1,
         {{0, 3}, {1, 3}, {0, 1}, {0, 1}, {2, 3}}},
        {"back in the chain", {{1.5f, 0}, {1.7f, 0}, {1.9f, 0}, {2.3f, 0}, {1.6f, 0}}, -1,
         {{0, 3}, {1, 4}, {1, 3}, {0, 1}, {3, 4}}},
        // Nobody moves: only the fall tells this frame from the last.
        {"a fallen foe counts for nobody", {{1.5f, 0}, {1.7f, 0}, {1.9f, 0}, {2.3f, 0}, {1.6f, 0}}, 1,
         {{0, 2}, {0, 0}, {0, 2}, {0, 1}, {2, 3}}},
        {"a foe whose health alone runs out counts for nobody", {{1.5f, 0}, {1.7f, 0}, {1.9f, 0}, {2.3f, 0}, {1.6f, 0}},
         4, {{0, 1}, {0, 0}, {0, 1}, {0, 1}, {0, 0}}, true},
    };
    std::vector<EnemyBase*> crowd{foe};
    for (std::size_t i = 1; i < cases[0].placings.size(); ++i) crowd.push_back(SpawnFoe(0, -1));
    ASSERT_NE(crowd.back(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            crowd[i]->transform().SetLocalPosition({c.placings[i].x, c.placings[i].y, 0});
        }
        if (c.fallen >= 0) {
            EnemyBase& fallen = *crowd[static_cast<std::size_t>(c.fallen)];
            if (c.byHealthAlone) {
                fallen.unitData->changeCurrentHealth(-fallen.unitData->health(), false);
            } else {
                fallen.changeHealth(hero, -1e6, 0, 0, true, true);
            }
        }
        Step();
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            ASSERT_EQ(crowd[i]->Node().x, c.placings[i].x) << "foe " << i << " moved: the case needs foes that stand";
            const FoeTell* tell = crowd[i]->gameObject().GetComponent<FoeTell>();
            EXPECT_EQ(tell->stackIndex(), c.spots[i].below) << "foe " << i;
            // The raise of a spot's topmost label tells its size.
            EXPECT_FLOAT_EQ(tell->spotLabelRaise(), 0.5f * static_cast<float>(std::max(c.spots[i].size - 1, 0)))
                << "foe " << i;
        }
    }
}

// A tell lays its foe out again only when something it draws from changed; frames in which
// nothing did must not make it miss a change that comes after them.
TEST_F(HitFeedbackTest, AStandingFoesTellTakesEveryLaterChangeOnTheNextFrame) {
    FoeTell& tell = *foe->gameObject().GetComponent<FoeTell>();
    auto& body = *foe->gameObject().GetComponent<engine::SkeletonRenderer>();
    constexpr engine::Color RIM{0.2f, 0.4f, 1.0f, 1.0f};
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a rim is given", [&] { tell.SetRim(RIM); },
         [&] {
             ASSERT_TRUE(body.highlight().has_value());
             EXPECT_EQ(body.highlight()->outline, RIM);
             EXPECT_EQ(body.highlight()->sortingOrder, body.sortingOrder());
         }},
        {"the body moves to another order", [&] { body.SetSortingOrder(body.sortingOrder() + 7); },
         [&] {
             ASSERT_TRUE(body.highlight().has_value());
             EXPECT_EQ(body.highlight()->sortingOrder, body.sortingOrder());
         }},
        {"the foe is drawn larger", [&] { tell.SetDrawScale(2.0f); },
         [&] {
             EXPECT_EQ(body.drawScale(), 2.0f);
             EXPECT_GT(tell.labelRaise(), 0.0f);
         }},
        {"a second foe steps onto its spot", [&] { ASSERT_NE(SpawnFoe(foe->Node().x, -1), nullptr); },
         [&] { EXPECT_EQ(tell.spotLabelRaise() - tell.labelRaise(), 0.5f); }},
        {"the foe falls", [&] { foe->changeHealth(hero, -1e6, 0, 0, true, true); },
         [&] {
             EXPECT_FALSE(body.highlight().has_value()) << "a fallen foe keeps no rim";
             EXPECT_FALSE(tell.showing());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Step(3);  // frames in which nothing changes
        ASSERT_FALSE(tell.showing()) << "the case needs a foe that is not winding up";
        c.apply();
        Step();
        c.check();
    }
}

// A standing tell asks its foe nothing until the foe's attack reports a change: every wind-up,
// the first and one after the foe has stood again, shows on the frame it starts.
TEST_F(HitFeedbackTest, AStandingFoesTellShowsEachWindUpOnTheFrameItStarts) {
    const FoeTell& tell = *foe->gameObject().GetComponent<FoeTell>();
    for (int windUp = 1; windUp <= 2; ++windUp) {
        SCOPED_TRACE(windUp);
        Step(3);
        ASSERT_FALSE(tell.showing());
        foe->SetEnemyState(Vextor::Framework::Fsm::EnemyState::Attack);
        Step();
        EXPECT_TRUE(tell.showing());
        EXPECT_TRUE(tell.mark().gameObject().activeSelf());
        int frames = 0;
        while (tell.showing() && frames < 600) {
            Step();
            ++frames;
        }
        ASSERT_FALSE(tell.showing()) << "the wind-up never ended";
        foe->SetEnemyState(Vextor::Framework::Fsm::EnemyState::Move);
    }
}

// While a foe winds up, its tell is laid out again only when what it draws changed too: the
// flash's colour of the moment, its spot, the way it faces. Each must still show on the next frame.
TEST_F(HitFeedbackTest, AWindingUpFoesTellFollowsEveryChangeWhileItShows) {
    // The second foe of a spot stands one step back and one label higher, so its mark sits off
    // the foe's middle, where turning round moves it.
    EnemyBase* striker = SpawnFoe(foe->Node().x, -1);
    ASSERT_NE(striker, nullptr);
    const FoeTell& tell = *striker->gameObject().GetComponent<FoeTell>();
    auto& body = *striker->gameObject().GetComponent<engine::SkeletonRenderer>();
    const engine::TextRenderer& mark = tell.mark();
    striker->SetEnemyState(Vextor::Framework::Fsm::EnemyState::Attack);
    Step();
    ASSERT_TRUE(tell.showing());
    ASSERT_EQ(tell.stackIndex(), 1);
    const auto outline = [&] { return body.highlight().has_value() ? body.highlight()->outline : engine::Color{}; };
    const auto markMatchesOutline = [&] {
        EXPECT_TRUE(mark.gameObject().activeSelf());
        EXPECT_EQ(mark.color(), outline()) << "the mark flashes with the outline";
    };
    markMatchesOutline();

    struct Case {
        const char* change;
        std::function<void()> apply;  // then frames are stepped until `seen` holds, at most `within`
        std::function<bool()> seen;
        int within;
    };
    engine::Color outlineBefore{};
    EnemyBase* third = nullptr;
    float markXBefore = 0;
    float markYBefore = 0;
    const std::vector<Case> cases = {
        // Six flashes a second, each colour half of one: a turn within six frames of 1/60 s.
        {"the flash turns", [&] { outlineBefore = outline(); }, [&] { return outline() != outlineBefore; }, 6},
        {"the foe turns round",
         [&] {
             markXBefore = mark.transform().localPosition().x;
             const engine::Vec3 scale = striker->transform().localScale();
             striker->transform().SetLocalScale({-scale.x, scale.y, scale.z});
         },
         [&] { return mark.transform().localPosition().x == -markXBefore && markXBefore != 0; }, 1},
        {"a third foe steps onto its spot",
         [&] {
             markYBefore = mark.transform().localPosition().y;
             third = SpawnFoe(striker->Node().x, -1);
             ASSERT_NE(third, nullptr);
         },
         // The label and mark of the second of three stay where they were; the top of the spot rises.
         [&] {
             return tell.spotLabelRaise() - tell.labelRaise() == 0.5f &&
                    mark.transform().localPosition().y == markYBefore;
         },
         1},
        {"the foe in front of it falls",
         [&] {
             markYBefore = mark.transform().localPosition().y;
             foe->changeHealth(hero, -1e6, 0, 0, true, true);
         },
         [&] { return tell.stackIndex() == 0 && mark.transform().localPosition().y < markYBefore; }, 1},
        // Nothing but its place changes: only the spot table can see it.
        {"it is set down alone",
         [&] {
             const engine::Vec3 at = striker->transform().localPosition();
             striker->transform().SetLocalPosition({at.x + 3.0f, at.y, at.z});
         },
         [&] { return tell.stackIndex() == 0 && tell.spotLabelRaise() == tell.labelRaise(); }, 1},
        {"it is set down on the third foe's spot again",
         [&] {
             const engine::Vec3 at = striker->transform().localPosition();
             striker->transform().SetLocalPosition({third->Node().x + 0.1f, at.y, at.z});
         },
         [&] { return tell.stackIndex() == 0 && tell.spotLabelRaise() - tell.labelRaise() == 0.5f; }, 1},
        {"it is lifted off that spot's height",
         [&] {
             const engine::Vec3 at = striker->transform().localPosition();
             striker->transform().SetLocalPosition({at.x, at.y + 1.0f, at.z});
         },
         [&] { return tell.stackIndex() == 0 && tell.spotLabelRaise() == tell.labelRaise(); }, 1},
        {"and set back down on it",
         [&] {
             const engine::Vec3 at = striker->transform().localPosition();
             striker->transform().SetLocalPosition({at.x, at.y - 1.0f, at.z});
         },
         [&] { return tell.stackIndex() == 0 && tell.spotLabelRaise() - tell.labelRaise() == 0.5f; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        int frames = 0;
        while (frames < c.within && !c.seen()) {
            Step();
            ++frames;
            ASSERT_TRUE(tell.showing()) << "the wind-up ended before the case was seen";
        }
        EXPECT_TRUE(c.seen()) << "not seen within " << c.within << " frames";
        markMatchesOutline();
    }

    // The wind-up ends with the strike: mark and outline go on the next frame.
    int frames = 0;
    while (tell.showing() && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(tell.showing());
    EXPECT_FALSE(mark.gameObject().activeSelf());
    EXPECT_FALSE(body.highlight().has_value());
}

// The spot table looks again at every foe's place once a frame: a move of any one foe of a crowd,
// by a hair along x or along y alone, shows on the next frame, and a frame in which none moved
// keeps the table.
TEST_F(HitFeedbackTest, TheSpotTableSeesAMoveOfAnyOneFoeOfACrowd) {
    for (int i = 0; i < 6; ++i) ASSERT_NE(SpawnFoe(foe->Node().x + 0.5f * static_cast<float>(i), -1), nullptr);
    engine::Time::SetTimeScale(0.0f);  // nobody walks; frames still pass
    const struct ScaleBack {
        ~ScaleBack() { engine::Time::SetTimeScale(1.0f); }
    } scaleBack;
    EnemyManager& foes = EnemyManager::Instance();
    ASSERT_EQ(foes.EnemyDict().size(), 7u);
    struct Axis {
        const char* name;
        std::function<engine::Vec3(engine::Vec3)> nudge;
    };
    const std::vector<Axis> axes = {
        {"x", [](engine::Vec3 at) { return engine::Vec3{std::nextafter(at.x, INFINITY), at.y, at.z}; }},
        {"y", [](engine::Vec3 at) { return engine::Vec3{at.x, std::nextafter(at.y, INFINITY), at.z}; }},
    };
    for (std::size_t index = 0; index < foes.EnemyDict().size(); ++index) {
        for (const Axis& axis : axes) {
            SCOPED_TRACE("foe " + std::to_string(index) + " along " + axis.name);
            Step();
            const std::uint64_t before = foes.SpotsVersion();
            Step();
            EXPECT_EQ(foes.SpotsVersion(), before) << "nobody moved";
            engine::Transform& moved = foes.EnemyDict()[index].second->transform();
            moved.SetLocalPosition(axis.nudge(moved.localPosition()));
            Step();
            EXPECT_NE(foes.SpotsVersion(), before);
        }
    }
}

// A winding-up tell looks every frame only at what a wind-up changes; a fall, however it comes,
// still takes the outline and the mark away on the next frame.
TEST_F(HitFeedbackTest, AWindingUpFoesTellGoesWithItsFall) {
    struct Case {
        const char* fall;
        std::function<void(EnemyBase&)> apply;
    };
    const std::vector<Case> cases = {
        {"struck down", [&](EnemyBase& striker) { striker.changeHealth(hero, -1e6, 0, 0, true, true); }},
        {"its health alone runs out",
         [](EnemyBase& striker) { striker.unitData->changeCurrentHealth(-striker.unitData->health(), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fall);
        EnemyBase* striker = SpawnFoe(foe->Node().x + 1.0f, -1);
        ASSERT_NE(striker, nullptr);
        const FoeTell& tell = *striker->gameObject().GetComponent<FoeTell>();
        striker->SetEnemyState(Vextor::Framework::Fsm::EnemyState::Attack);
        Step();
        ASSERT_TRUE(tell.showing());
        c.apply(*striker);
        Step();
        EXPECT_FALSE(tell.showing());
        EXPECT_FALSE(tell.mark().gameObject().activeSelf());
        EXPECT_FALSE(striker->gameObject().GetComponent<engine::SkeletonRenderer>()->highlight().has_value());
    }
}

TEST_F(HitFeedbackTest, TheReachIndicatorHangsUnderTheBarAndLightsTheSideAStrikeWouldReach) {
    ReachIndicator* indicator = hero->HpParent->GetComponentInChildren<ReachIndicator>();
    ASSERT_NE(indicator, nullptr);
    Step();
    EXPECT_TRUE(indicator->lit(1));
    EXPECT_FALSE(indicator->lit(-1));
    EXPECT_NEAR(indicator->transform().position().y, hero->transform().position().y, 1e-5f) << "on the floor";
    foe->transform().SetLocalPosition({-1.5f, 0, 0});
    Step();
    EXPECT_FALSE(indicator->lit(1));
    EXPECT_TRUE(indicator->lit(-1));
}

}  // namespace
}  // namespace flankfist

namespace flankfist {
namespace {

TEST_F(HeroFixture, InBattleTheCameraComesCloseEnoughForAFighterToStandOverFifteenPercentOfTheScreen) {
    PlayerManager::Instance().PlayerInBattlePos();
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_GE(hero->Size().y / (2.0f * camera->orthographicSize()), 0.15f);
    EXPECT_EQ(hero->Node().x, 0.0f) << "the stage itself does not move";
    PlayerManager::Instance().PlayerInMainPos();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), engine::DEFAULT_ORTHOGRAPHIC_SIZE);
}

}  // namespace
}  // namespace flankfist
