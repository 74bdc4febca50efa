/*
 * Drives the PlayerManager singleton through a hero's life: spawning, the menu and battle poses,
 * combat values, the start of a battle, and replacement by another hero type. Each test begins
 * with the hero HeroFixture has already put on stage, calls the manager, and steps frames where
 * the result takes time. Results are read from the hero itself, from counted notifications, from
 * the log and from the FSM registry, where a hero's machine is found under its FsmKey.
 */
#include "game/actors/PlayerManager.h"

#include "engine/mvc/Mediator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/fsm/FsmRegistry.h"
#include "game/flow/StageLayers.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/flow/ApplicationFacade.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::FRAME;
using testing::HeroFixture;

TEST_F(HeroFixture, TheFirstHeroIsSpawnedOnceUnderItsKeyOnTheHeroLayerAtMenuSize) {
    EXPECT_EQ(hero->FsmKey(), "Player0");
    EXPECT_EQ(hero->gameObject().name(), "Player");
    ASSERT_NE(hero->gameObject().parent(), nullptr);
    EXPECT_EQ(hero->gameObject().parent()->name(), "LayerUI_85");
    EXPECT_EQ(hero->transform().localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(HeroStateName(), "PlayerHold");
    EXPECT_EQ(HeroAnimations(), std::vector<std::string>{"hold"});
    // The layer is added to the sorting orders the template gave.
    EXPECT_EQ(hero->HpBg->sortingOrder(), 2 + 85);
    EXPECT_EQ(hero->HpTxt->sortingOrder(), 4 + 85);
}

TEST_F(HeroFixture, TheMainMenuPoseStandsAboveTheBattleLineWithTheBarHidden) {
    const float uiHeight = StageLayers::Instance().uiHeight;
    // The pose depends on the layer's height: 7 units plus uiHeight / 2436, so a height of 2436
    // would give 8.
    EXPECT_FLOAT_EQ(hero->transform().localPosition().y, 7 + uiHeight / 2436);
    EXPECT_FLOAT_EQ(hero->transform().localPosition().x, 0);
    EXPECT_FALSE(hero->HpParent->activeSelf());
    EXPECT_EQ(Sent("MAIN_VIEW_REFRESHTXT"), 1);

    PlayerManager::Instance().PlayerInBattlePos();
    EXPECT_EQ(hero->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(hero->HpParent->activeSelf());
    EXPECT_EQ(Sent("LOAD_PLAYER_FINISH"), 1);
}

TEST_F(HeroFixture, CombatValuesComeFromWeaponRowOneAndTheHeroRowAddedOnce) {
    const PlayerVo& vo = hero->CurPlayerVo();
    EXPECT_EQ(GameGlobalData::CurWeaponType, 1);
    // Each sum gives the weapon row's part first and the hero row's second: attack 10 + 5 = 15,
    // health 0 + 100 = 100.
    EXPECT_FLOAT_EQ(vo.Atk, 10 + 5);
    EXPECT_FLOAT_EQ(vo.Hp, 0 + 100);
    EXPECT_FLOAT_EQ(vo.AtkRange, 3.5f);
    EXPECT_EQ(vo.AtkMax, 3);
    EXPECT_FLOAT_EQ(vo.AtkDelay, 0.25f);
    EXPECT_FLOAT_EQ(vo.Range, 0.5f);
    EXPECT_FLOAT_EQ(vo.MoveGap, 0.1f);
    EXPECT_FLOAT_EQ(vo.BackMoveRate, 0.005f);
    EXPECT_EQ(hero->heroData->maxHealth(), 100);
    EXPECT_EQ(hero->heroData->health(), 100);
    EXPECT_EQ(hero->HpTxt->text(), "100");
    // The manager's own values stay unfilled by the hero row, so a refresh adds it only once.
    EXPECT_FLOAT_EQ(PlayerManager::Instance().curPlayerVo().Atk, 10);
    // Had the hero row been written into the manager's own values, this second pass would give 20
    // instead of 15.
    PlayerManager::Instance().RefreshVO();
    EXPECT_FLOAT_EQ(hero->CurPlayerVo().Atk, 15);
}

TEST_F(HeroFixture, BuyingAnUpgradeRefreshesTheHeroAtOnce) {
    GameJson::UpgradeHpJson = {{{1, 1, 50, 10}}, {{2, 1, 80, 20}}};
    GameJson::UpgradeAckJson = {{{1, 1, 7, 10}}};
    auto& upgrades = PlayerUpgradeManager::Instance();
    // One purchase of each kind selects the first row, so health gains 50 and not the 80 of the
    // second row.
    upgrades.upgradeHpTimes = 1;
    upgrades.upgradeAckTimes = 1;
    // Wounding the hero first, from 100 to 60, shows that the refresh refills health to the new
    // maximum: adding just the gained 50 would leave 110, not 150.
    hero->heroData->changeCurrentHealth(-40, false);

    PlayerManager::Instance().RefreshVO();
    EXPECT_FLOAT_EQ(hero->CurPlayerVo().Hp, 50 + 100);
    EXPECT_FLOAT_EQ(hero->CurPlayerVo().Atk, 10 + 7 + 5);
    EXPECT_EQ(hero->heroData->health(), 150);
    EXPECT_EQ(hero->HpTxt->text(), "150");
    EXPECT_FLOAT_EQ(hero->HpSprite->size().x, hero->HpBg->size().x);
}

// Notes the hero's scale when "GAME_START" goes out.
class ScaleAtStart : public engine::mvc::Mediator {
public:
    // Both arguments are kept by reference, so the hero and the vector must still be alive
    // whenever "GAME_START" is sent.
    ScaleAtStart(const Player& hero, std::vector<float>& seen) : Mediator("ScaleAtStart"), _hero(hero), _seen(seen) {}
    std::vector<std::string> ListNotificationInterests() const override { return {"GAME_START"}; }
    void HandleNotification(const engine::mvc::Notification&) override {
        _seen.push_back(_hero.transform().localScale().x);
    }

private:
    const Player& _hero;
    std::vector<float>& _seen;
};

TEST_F(HeroFixture, StartGameShrinksTheHeroThenStartsTheBattle) {
    std::vector<float> scaleAtStart;
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<ScaleAtStart>(*hero, scaleAtStart));
    PlayerManager::Instance().StartGame();
    EXPECT_EQ(Sent("BG_VIEW_SCALE"), 1);
    // Read before any frame is stepped, while the scale request is still the last notification
    // recorded.
    EXPECT_EQ(Lines("notify").back()["body"], 1.0);
    // A quarter of a second in, the shrink is under way but the battle must not have started.
    StepSeconds(0.25);
    EXPECT_EQ(Sent("GAME_START"), 0);
    EXPECT_LT(hero->transform().localScale().x, 2.0f);
    StepSeconds(0.25);
    // One frame beyond the half second lets a start that falls just after it still be seen.
    StepSeconds(FRAME);
    // A single entry of 1.0 proves two things: the start was sent once, and the shrink from 2 had
    // finished by then.
    EXPECT_EQ(scaleAtStart, std::vector<float>{1.0f});
}

TEST_F(HeroFixture, TheCameraSettlesToBattleZoomAfterATenthOfASecond) {
    engine::Camera* camera = PlayerManager::Instance().cam();
    ASSERT_NE(camera, nullptr);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
}

TEST_F(HeroFixture, RespawningTheSameTypeReusesTheHeroAndRebuildsOnlyItsMachine) {
    Player* first = hero;
    // None is the type already on stage, so the same object comes back at once, without a frame
    // for loading; just its key number moves on.
    PlayerManager::Instance().SetPlayerType(PlayerType::None);
    EXPECT_EQ(PlayerManager::Instance().CurPlayer(), first);
    EXPECT_EQ(first->FsmKey(), "Player1");
    // The machine under the old key is gone, so one hero is never driven by two machines.
    EXPECT_FALSE(FsmRegistry::Get()->HasFsm("Player0"));
    EXPECT_TRUE(FsmRegistry::Get()->HasFsm("Player1"));
}

TEST_F(HeroFixture, ASpawnRequestWhileTheTemplateIsLoadingMakesNoSecondHero) {
    // Knuckles uses the same template as None but is a hero of its own.
    PlayerManager::Instance().SetPlayerType(PlayerType::Knuckles);
    // No frame is stepped between the two requests, so the second arrives before the first has
    // produced its hero.
    PlayerManager::Instance().SetPlayerType(PlayerType::Knuckles);
    Step(3);
    std::vector<engine::GameObject*> heroes;
    const engine::GameObject& layer = StageLayers::Instance().GetLayerTran(85).gameObject();
    for (std::size_t i = 0; i < layer.childCount(); ++i) {
        // Inactive children are skipped, because a hero that has left the stage may still hang
        // under the layer.
        if (layer.child(i).activeSelf()) heroes.push_back(&layer.child(i));
    }
    ASSERT_EQ(heroes.size(), 1u);
    Player* current = PlayerManager::Instance().CurPlayer();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(&current->gameObject(), heroes.front());
    EXPECT_NE(current, hero);  // the first hero left the stage
    // Two requests moved the key on by one step only, from Player0 to Player1.
    EXPECT_EQ(current->FsmKey(), "Player1");
    EXPECT_FALSE(FsmRegistry::Get()->HasFsm("Player0"));
}

TEST_F(HeroFixture, AMissingTemplateIsLoggedAndTheHeroStays) {
    PlayerManager::Instance().SetPlayerType(PlayerType::Sword);
    // The failure is checked after a few frames, since the template is not loaded within the call.
    Step(3);
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "playerSword.prefab"));
    EXPECT_EQ(PlayerManager::Instance().CurPlayer(), hero);
    EXPECT_EQ(HeroStateName(), "PlayerHold");
}

TEST_F(HeroFixture, AnUnknownHeroTypeIsRefused) {
    PlayerManager::Instance().SetPlayerType(PlayerType::Max);
    // Checked without stepping a frame: the refusal happens inside the call, before the current
    // type or hero is touched.
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "hero type 3 has no template"));
    EXPECT_EQ(PlayerManager::Instance().curPlayerType(), PlayerType::None);
    EXPECT_EQ(PlayerManager::Instance().CurPlayer(), hero);
}

}  // namespace
}  // namespace flankfist
