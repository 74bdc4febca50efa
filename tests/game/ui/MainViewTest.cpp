/*
 * Checks what the main screen shows and does by writing progress and gold into the game's globals,
 * pressing its buttons and reading back texts, colours, globals and recorded notifications.
 * Changed globals do not appear by themselves in these tests: the screen is shown again, a row is
 * refreshed, or a press triggers the refresh. Later tests also fill the hero and weapon tables and
 * wait for the hero to be created, then compare its place in the world with the layout of the
 * canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/flow/StageLayers.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/config/GameJson.h"
#include "game/config/GameUtils.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/main/MainViewMediator.h"
#include "game/ui/main/PropertyItem.h"
#include "tests/game/ui/MainViewFixture.h"

namespace flankfist::testing {
namespace {

using MainViewTest = MainViewFixture;

TEST_F(MainViewTest, FreshInstallOpensChapterOneWithNothingClearedAndLevelOnePrices) {
    // Gold is kept as a plain number and shortened only for display, so 1000 reads as 1K.
    EXPECT_EQ(GameGlobalData::gold, 1000.0);
    EXPECT_EQ(screen().txt_gold->text(), "1K");
    EXPECT_EQ(screen().txt_diamond->text(), "0");
    EXPECT_EQ(screen().txt_tabTitle->text(), "CAPCITY");

    Level_item& first = entry(1);
    EXPECT_EQ(first.txtLevel->text(), "1");
    EXPECT_EQ(first.txtPassLevel->text(), "0/2");
    EXPECT_TRUE(first.btnStart->IsInteractable());
    EXPECT_FALSE(first.btnStart->targetGraphic()->grey());
    EXPECT_FALSE(first.txtClean->gameObject().activeSelf());
    EXPECT_EQ(first.BG->picture(), "Assets.Project.Sprites.selectLevelBg_1.png");

    // Chapter 2 is listed although it is locked: its count and picture are filled in, while its
    // button is greyed and refuses presses.
    Level_item& second = entry(2);
    EXPECT_EQ(second.txtPassLevel->text(), "0/3");
    EXPECT_FALSE(second.btnStart->IsInteractable());
    EXPECT_TRUE(second.btnStart->targetGraphic()->grey());
    EXPECT_TRUE(second.lockMark->activeSelf());
    EXPECT_EQ(second.BG->picture(), "Assets.Project.Sprites.selectLevelBg_2.png");

    // With nothing bought the row shows a current value of 0 and offers level 1: attack adds 2 for
    // 33, health adds 20 for 40.
    PropertyItem& atk = row(Property::Atk);
    EXPECT_EQ(atk.txtname->text(), "ATTACK:");
    EXPECT_EQ(atk.txtnum->text(), "0");
    EXPECT_EQ(atk.txtCost->text(), "33");
    EXPECT_EQ(atk.TxtAdd->text(), "+2");
    PropertyItem& hp = row(Property::Hp);
    EXPECT_EQ(hp.txtname->text(), "HEALTH:");
    EXPECT_EQ(hp.txtCost->text(), "40");
    EXPECT_EQ(hp.TxtAdd->text(), "+20");
    // Tests find rows by property, so the display order needs this check of its own.
    EXPECT_EQ(mediator()->propertyItems.front(), &atk) << "the first row to arrive is attack";
    EXPECT_TRUE(_log.Texts(engine::log::Level::Error).empty());
}

TEST_F(MainViewTest, ClearedChapterShowsFullCountAndMarkAndOpensTheNext) {
    // What winning chapter 1 leaves behind.
    GameGlobalData::CurPassLeveList.at(0) = CHAPTER_1_STAGES;
    // The two values count differently: the list of cleared stages is indexed from 0, so chapter 1
    // is at(0), while the unlocked chapter is numbered from 1.
    GameGlobalData::UnLockLevelID = 2;
    ShowAgain();

    EXPECT_EQ(entry(1).txtPassLevel->text(), "2/2");
    EXPECT_TRUE(entry(1).txtClean->gameObject().activeSelf());
    EXPECT_TRUE(entry(2).btnStart->IsInteractable());
    EXPECT_FALSE(entry(2).btnStart->targetGraphic()->grey());
    EXPECT_FALSE(entry(2).lockMark->activeSelf());
    // Being unlocked and being cleared are separate states: chapter 2 can be entered but carries
    // no cleared mark.
    EXPECT_FALSE(entry(2).txtClean->gameObject().activeSelf());
    EXPECT_EQ(entry(2).txtPassLevel->text(), "0/3");
}

TEST_F(MainViewTest, PressingAnEntryStartsItsChapterFromTheFirstStage) {
    // Starts from a stage index other than 0, so the 0 expected below can only come from the
    // press.
    GameGlobalData::CurEnterLevelID = 1;
    Click(*entry(1).btnStart);

    EXPECT_EQ(GameGlobalData::CurSelectChapter, 1);
    EXPECT_EQ(GameGlobalData::CurEnterLevelID, 0);
    EXPECT_EQ(Heard("GAME_LOAD").size(), 1u);
    EXPECT_FALSE(UIViewManager::Instance().GetView(MainView::NAME)->IsShow());
}

TEST_F(MainViewTest, StartButtonBeforeAnyChoiceStartsTheHighestUnlockedChapter) {
    struct Case {
        int unlocked;
        int expected;
    };
    // The tables hold two chapters, so an unlocked number of 9 must be held down to 2. Clearing
    // the selection in each round stands for a player who has not chosen yet.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{9, 2}}) {
        GameGlobalData::UnLockLevelID = c.unlocked;
        GameGlobalData::CurSelectChapter = 0;
        GameGlobalData::CurEnterLevelID = 1;
        ShowAgain();
        Click(*screen().btnStart);
        EXPECT_EQ(GameGlobalData::CurSelectChapter, c.expected) << "unlocked " << c.unlocked;
        EXPECT_EQ(GameGlobalData::CurEnterLevelID, 0);
    }
    // The record is not cleared between rounds, so three presses leave three loads.
    EXPECT_EQ(Heard("GAME_LOAD").size(), 3u);
}

// With chapter 2 unlocked the default would be 2, so ending on 1 shows that the earlier choice
// wins over the default.
TEST_F(MainViewTest, StartButtonKeepsTheChapterChosenBefore) {
    GameGlobalData::UnLockLevelID = 2;
    ShowAgain();
    Click(*entry(1).btnStart);
    ShowAgain();
    Click(*screen().btnStart);
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 1);
}

TEST_F(MainViewTest, BuyingTellsWhyItFailedAndChangesNothing) {
    struct Case {
        const char* name;
        double gold;
        int ackTimes;  // levels already bought
        const char* tip;  // nullptr: bought
        double goldAfter;
        int ackTimesAfter;
    };
    // At level 0 the price is 33: 20 gold is too little, and 1000 leaves 967. The last case has
    // plenty of gold but has bought all three levels of the table, so only the level limit can
    // refuse it.
    const Case cases[] = {
        {"too little gold", 20, 0, "No Enough Gold", 20, 0},
        {"bought", 1000, 0, nullptr, 967, 1},
        {"last level", 1000, 3, "Max Level", 1000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the sends of earlier rounds lets the counts below belong to this press alone.
        heard->clear();
        GameGlobalData::gold = c.gold;
        PlayerUpgradeManager::Instance().upgradeAckTimes = c.ackTimes;
        Click(*row(Property::Atk).btnLvUp);

        const std::vector<std::string> tips = Heard("TIP_VIEW_SHOW");
        if (c.tip == nullptr) {
            EXPECT_TRUE(tips.empty());
        } else {
            EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        }
        EXPECT_EQ(GameGlobalData::gold, c.goldAfter);
        EXPECT_EQ(PlayerUpgradeManager::Instance().upgradeAckTimes, c.ackTimesAfter);
        EXPECT_EQ(Heard("MAIN_VIEW_REFRESHTXT").size(), 1u) << "the texts are refreshed either way";
        // The expected text goes through the game's own formatter, so this checks that the label
        // follows the gold, not how numbers are shortened.
        EXPECT_EQ(screen().txt_gold->text(), GameUtils::FloatToUnit(static_cast<float>(c.goldAfter)));
    }
}

// Relative luminance contrast of two opaque colours, 1 to 21.
double Contrast(engine::Color a, engine::Color b) {
    auto luminance = [](engine::Color c) {
        // Undoes the sRGB curve of one channel, as the WCAG definition of relative luminance asks:
        // linear near black, a power curve above.
        auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger value first makes the order of the arguments irrelevant. White on black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A price reads on its button whether or not the gold covers it, and one it does not cover is told
// apart at a glance: red on a greyed button (the button still answers, see above).
TEST_F(MainViewTest, AnUnaffordablePriceIsRedOnAGreyedButtonAndEveryPriceReads) {
    struct Case {
        const char* name;
        double gold;
        bool affordable;
    };
    // The price is 33, so 33 gold still affords it and 32 does not. The last case follows the
    // greyed one to show that the normal colours come back.
    const Case cases[] = {{"plenty", 1000, true}, {"exactly the price", 33, true}, {"one short", 32, false}, {"plenty again", 500, true}};
    PropertyItem& item = row(Property::Atk);
    const engine::Image* face = item.btnLvUp->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameGlobalData::gold = c.gold;
        // Gold is written straight into the global here, so the row has to be told to recolour
        // itself.
        item.Refresh();
        ASSERT_EQ(item.txtCost->text(), "33");
        const engine::Color price = item.txtCost->color();
        // 4.5 is the WCAG AA minimum for text of normal size.
        EXPECT_GE(Contrast(price, face->color()), 4.5);
        // Grey means three equal channels, so this test relies on the affordable button having a
        // face with some colour in it.
        const bool grey = face->color().r == face->color().g && face->color().g == face->color().b;
        const bool red = price.r > 0.5f && price.g < 0.1f && price.b < 0.1f;
        EXPECT_EQ(grey, !c.affordable);
        EXPECT_EQ(red, !c.affordable);
    }
}

TEST_F(MainViewTest, PurchaseShowsTheNewLevelAndTheHerosValues) {
    GameGlobalData::gold = 1000;
    Click(*row(Property::Hp).btnLvUp);

    EXPECT_EQ(row(Property::Hp).txtnum->text(), "20");
    // After level 1 the row offers level 2, whose price is 50 + 7 = 57. Its table value is 40, but
    // the row shows only the gain over the 20 already held, so it reads +20 again. Gold falls from
    // 1000 to 960.
    EXPECT_EQ(row(Property::Hp).txtCost->text(), "57");
    EXPECT_EQ(row(Property::Hp).TxtAdd->text(), "+20");
    EXPECT_EQ(screen().txt_gold->text(), "960");
    const PlayerVo& vo = PlayerManager::Instance().curPlayerVo();
    EXPECT_EQ(screen().txt_hpNum->text(), std::to_string(static_cast<int>(vo.Hp)));
}

// On a fresh install chapter 2 is locked, so the press must leave the selection at 0, load nothing
// and keep the screen up.
TEST_F(MainViewTest, LockedEntryIgnoresTaps) {
    Click(*entry(2).btnStart);
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 0);
    EXPECT_TRUE(Heard("GAME_LOAD").empty());
    EXPECT_TRUE(UIViewManager::Instance().GetView(MainView::NAME)->IsShow());
}

TEST_F(MainViewTest, HeroValuesIncludeTheHerosOwnRow) {
    GameJson::HeroJson.clear();
    HeroStruct hero;
    hero.ID = 1;
    hero.Size = {130, 200};
    hero.Attack = 5;
    hero.Health = 120;
    GameJson::HeroJson.push_back(hero);
    GameJson::WeaponMeleeJson.clear();
    for (const double atk : {0.0, 7.5}) {
        WeaponMeleeConfigStruct weapon;
        // The ID is taken before the row is added, so the rows get 1 and 2; row 1 has no attack
        // and row 2 has 7.5.
        weapon.ID = static_cast<int>(GameJson::WeaponMeleeJson.size()) + 1;
        weapon.Atk = atk;
        weapon.AtkCount = 3;
        GameJson::WeaponMeleeJson.push_back(weapon);
    }
    PlayerManager::Instance().Init();
    // The hero is not there as soon as Init returns, so the engine is stepped until it exists.
    ASSERT_TRUE(_engine.StepUntil([] { return PlayerManager::Instance().CurPlayer() != nullptr; }, 30)) << Problems();
    PlayerManager::Instance().PlayerInMainPos();

    // The hero's own 5 plus the weapon's 7.5 make 12.5, with no upgrades bought; the half must
    // survive into the text.
    EXPECT_EQ(screen().txt_atkNum->text(), "12.5");
    EXPECT_EQ(screen().txt_hpNum->text(), "120");
}

// Where a world height shows on the root canvas (1080 x 1920 units on the default screen), y up.
float CanvasYOf(float worldY) {
    const engine::CameraView view = engine::Camera::Main()->view();
    // The orthographic size is half the visible height, so a point level with the camera lands on
    // 960, the middle, and one a full size above it lands on 1920, the top edge.
    return 960.0f + (worldY - view.position.y) * 960.0f / view.orthographicSize;
}

TEST_F(MainViewTest, TheHeroStandsInTheRoomOfTheUpgradesPageAndFightsOnTheBattleLine) {
    GameJson::HeroJson.clear();
    HeroStruct row;
    row.ID = 1;
    row.Size = {130, 200};
    row.Health = 300;
    GameJson::HeroJson.push_back(row);
    PlayerManager::Instance().Init();
    ASSERT_TRUE(_engine.StepUntil([] { return PlayerManager::Instance().CurPlayer() != nullptr; }, 30)) << Problems();
    const Player& hero = *PlayerManager::Instance().CurPlayer();

    // Between the bottom of the stats bar and the top of the property rows, with room to spare.
    engine::Rect stats;
    engine::Rect rows;
    ASSERT_TRUE(engine::CanvasBounds(*screen().txt_hpNum->gameObject().parent(), stats));
    ASSERT_TRUE(engine::CanvasBounds(*screen().propertyParent, rows));
    const float feetY = hero.transform().position().y;
    const float feet = CanvasYOf(feetY);
    // The hero's position marks its feet, so the head is one scaled body height above it.
    const float head = CanvasYOf(feetY + hero.Size().y * hero.transform().lossyScale().y);
    EXPECT_GT(feet, rows.max().y);
    EXPECT_LT(head, stats.min().y);
    const float room = stats.min().y - rows.max().y;
    // The middle of the body may miss the middle of the free strip by a tenth of the strip's
    // height at most.
    EXPECT_NEAR((feet + head) / 2, rows.max().y + room / 2, room * 0.1f) << "feet " << feet << ", head " << head;

    // Turning to the chapters page takes the hero along with its page, off the screen; turning
    // back brings it home.
    const auto heroOnScreenX = [&] { return hero.transform().position().x - engine::Camera::Main()->view().position.x; };
    // Returns false when the slider is still snapping at the end of the wait, which the assertions
    // below turn into a failure.
    const auto turnTo = [&](int page) {
        screen().sliderControl->OnButtonClick(page);
        return _engine.StepUntil([&] { return !screen().sliderControl->isSnapping(); }, 240);
    };
    ASSERT_TRUE(turnTo(0));
    EXPECT_GT(std::fabs(heroOnScreenX()), StageLayers::Instance().screenWideHalf());
    ASSERT_TRUE(turnTo(1));
    EXPECT_NEAR(heroOnScreenX(), 0.0f, 0.05f);

    // The camera comes back to the battle line, where the backdrops' kerb is.
    PlayerManager::Instance().PlayerInBattlePos();
    EXPECT_EQ(engine::Camera::Main()->view().position, (engine::Vec2{0, 0}));
    // The hero's feet at 960 are level with the camera, which was just checked to be at the
    // origin.
    EXPECT_FLOAT_EQ(CanvasYOf(hero.transform().position().y), 960.0f);
}

class MainViewUnknownBackdropTest : public MainViewFixture {
protected:
    // Set in the constructor because SetUp copies the value into the chapter table, and GoogleTest
    // constructs the fixture before it calls SetUp.
    MainViewUnknownBackdropTest() { chapter2Backdrop = 42; }
};

TEST_F(MainViewUnknownBackdropTest, EntryWithoutAPictureKeepsTheTemplatesAndSaysWhy) {
    EXPECT_EQ(entry(1).BG->picture(), "Assets.Project.Sprites.selectLevelBg_1.png");
    // Chapter 2 shows picture 1 because that is what the template carries. The entry still keeps
    // the unknown number 42, and its other texts are filled in as usual.
    EXPECT_EQ(entry(2).BG->picture(), "Assets.Project.Sprites.selectLevelBg_1.png");
    EXPECT_EQ(entry(2).bgId, 42);
    EXPECT_TRUE(_log.Has(engine::log::Level::Warning, "no chapter picture for backdrop 42"));
    EXPECT_EQ(entry(2).txtPassLevel->text(), "0/3");
}

}  // namespace
}  // namespace flankfist::testing
