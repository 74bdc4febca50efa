/*
 * Builds the real main screen in a headless engine from global game tables it fills itself, and
 * gives tests short ways to reach, press and reshow it. SetUp prepares preferences, tables and
 * game data, registers the component types, makes a camera and a canvas, and only then shows the
 * screen and waits for its parts. The lookups go through global singletons, so they hold only
 * between a successful SetUp and TearDown. Notifications reach the tests through a list shared
 * with a recording mediator.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"
#include "engine/mvc/Mediator.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "game/config/GameJson.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/ui/ScreenComponents.h"
#include "game/level/LevelManager.h"
#include "game/flow/ApplicationFacade.h"
#include "game/ui/MainView.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/MainViewMediator.h"
#include "game/ui/main/PropertyItem.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/game/ui/UiGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist::testing {

// Writes down every notification it hears of the names it is given, with text bodies.
class HeardMediator : public engine::mvc::Mediator {
public:
    struct Heard {
        std::string name;
        std::string text;  // the body when it is text
    };
    // The list is shared because the facade takes ownership of the mediator while the fixture goes
    // on reading what it heard.
    HeardMediator(std::vector<std::string> interests, std::shared_ptr<std::vector<Heard>> heard)
        : Mediator("HeardMediator"), _interests(std::move(interests)), _heard(std::move(heard)) {}
    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    void HandleNotification(const engine::mvc::Notification& n) override {
        // A missing body, or one of another type, is stored as empty text, so the send still
        // counts by its name.
        const std::string* text = n.HasBodyOf<std::string>() ? n.Body<std::string>() : nullptr;
        _heard->push_back({n.name(), text != nullptr ? *text : std::string()});
    }

private:
    std::vector<std::string> _interests;
    std::shared_ptr<std::vector<Heard>> _heard;
};

// The shipped main screen on a fresh install (an empty preferences file), over a small campaign:
// chapter 1 with 2 stages on backdrop 1, chapter 2 with 3 stages on backdrop 2, and three levels
// of attack and health upgrades. The screen is shown and built before each test.
class MainViewFixture : public ::testing::Test {
protected:
    static constexpr int CHAPTER_1_STAGES = 2;
    static constexpr int CHAPTER_2_STAGES = 3;

    void SetUp() override {
        // The preferences move to this test's own folder before InitData runs, and the reset comes
        // before the tables and data are filled, so that it cannot undo them.
        engine::prefs::Open(_folder.Path() / "prefs.txt");
        testsupport::ResetGameGlobals();
        SetTables();
        GameDataManager::Instance().InitData();
        LevelManager::Instance().Init();

        RegisterHeroComponents(_engine.engine().components());
        RegisterFoeComponents(_engine.engine().components());
        RegisterFeedbackComponents(_engine.engine().components());
        RegisterScreenComponents(_engine.engine().components());
        _engine.engine().assets().AddSource(
            std::make_unique<engine::DirectorySource>(std::string(FLANKFIST_SOURCE) + "/assets"));
        _engine.engine().assets().Init([](bool, const std::string&) {});
        engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        engine::GameObject::Create("MainCanvas").AddComponent<engine::Canvas>();
        UIViewManager::Instance().UIViewInit();
        // Registered before the screen is shown, so notifications of these names sent while it is
        // being built are kept too.
        ApplicationFacade::Instance().RegisterMediator(std::make_unique<HeardMediator>(
            std::vector<std::string>{"TIP_VIEW_SHOW", "GAME_LOAD", "MAIN_VIEW_REFRESHTXT"}, heard));

        UIViewManager::Instance().ShowView<MainView>("MAIN_VIEW_INIT");
        // The mediator may not exist on the first tries, hence the null check. Two entries match
        // the two chapters in the tables, and the two rows are attack and health. If the wait runs
        // out, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(_engine.StepUntil(
            [this] {
                MainViewMediator* m = mediator();
                return m != nullptr && m->lvItems.size() == 2 && m->propertyItems.size() == 2;
            },
            30))
            << "the main screen did not build its entries and rows: " << Problems();
        _engine.Step();
    }

    // Runs before the members are destroyed, so the globals are reset while the engine still
    // exists and the preferences leave the temp file before its folder goes.
    void TearDown() override {
        testsupport::ResetGameGlobals();
        engine::prefs::Open({});
    }

    // Row IDs run on across chapters: chapter 1 takes 1 and 2, chapter 2 takes 3 to 5. The
    // backdrop of chapter 2 is read here, so a change to it after SetUp has no effect on the
    // table.
    void SetTables() const {
        GameJson::ChapterJson.clear();
        int id = 1;
        for (const auto& [chapter, stages] : {std::pair{1, CHAPTER_1_STAGES}, std::pair{2, CHAPTER_2_STAGES}}) {
            for (int stage = 1; stage <= stages; ++stage) {
                ChapterStruct row;
                row.ID = id++;
                row.ChapterLevel = chapter;
                row.StageLevel = stage;
                row.BgID = chapter == 2 ? chapter2Backdrop : chapter;
                row.Wave = {1};
                GameJson::ChapterJson.push_back(row);
            }
        }
        GameJson::UpgradeAckJson.clear();
        GameJson::UpgradeHpJson.clear();
        const int base[] = {2, 4, 7};
        const int cost[] = {33, 50, 72};
        for (int level = 1; level <= 3; ++level) {
            const auto i = static_cast<std::size_t>(level - 1);
            UpgradeAckStruct ack;
            ack.ID = level;
            ack.UnlockLv = 1;
            // Health is derived from the attack figures: level 1 gives attack 2 for 33 and health
            // 20 for 40, level 2 gives 4 for 50 and 40 for 57, level 3 gives 7 for 72 and 70 for
            // 79.
            ack.BaseValue = base[i];
            ack.CostCoin = cost[i];
            GameJson::UpgradeAckJson.push_back(ack);
            UpgradeHPStruct hp;
            hp.ID = level;
            hp.UnlockLv = 1;
            hp.BaseValue = base[i] * 10;
            hp.CostCoin = cost[i] + 7;
            GameJson::UpgradeHpJson.push_back(hp);
        }
    }

    // Lists errors first and warnings after them, so the lines are not in the order they were
    // logged.
    std::string Problems() const {
        std::string all;
        for (const auto level : {engine::log::Level::Error, engine::log::Level::Warning}) {
            for (const std::string& text : _log.Texts(level)) all += text + "\n";
        }
        return all;
    }
    static MainViewMediator* mediator() {
        return ApplicationFacade::Instance().RetrieveMediatorAs<MainViewMediator>(MainViewMediator::NAME);
    }
    static MainViewComponent& screen() {
        auto* view = dynamic_cast<MainView*>(UIViewManager::Instance().GetView(MainView::NAME));
        return *view->component;
    }
    // Chapters count from 1 and the list from 0, so chapter 1 is index 0; a chapter outside the
    // list throws from at().
    Level_item& entry(int chapter) { return *mediator()->lvItems.at(static_cast<std::size_t>(chapter - 1)); }
    // Finds the row by its property instead of its position, so tests do not depend on the order
    // in which the rows arrived.
    PropertyItem& row(Property property) {
        for (PropertyItem* item : mediator()->propertyItems) {
            if (item->CurProperty == property) return *item;
        }
        throw std::runtime_error("no such row");
    }
    // A click as the event system delivers it: refused by a button that is not interactable.
    static void Click(engine::Button& button) {
        engine::PointerEventData data;
        button.OnPointerClick(data);
    }
    // Hides and shows the main screen again, as coming back from a battle does.
    void ShowAgain() {
        UIViewManager::Instance().HideView<MainView>();
        UIViewManager::Instance().ShowView<MainView>("MAIN_VIEW_INIT");
        _engine.Step();
    }
    // Gives one text for each matching send, in order, so the size of the result counts sends even
    // when they carried no text.
    std::vector<std::string> Heard(const std::string& name) const {
        std::vector<std::string> texts;
        for (const auto& h : *heard) {
            if (h.name == name) texts.push_back(h.text);
        }
        return texts;
    }

    // A derived fixture may point chapter 2 at another backdrop before SetUp.
    int chapter2Backdrop = 2;
    // Members are destroyed in reverse order: the engine goes while the log capture still listens,
    // and the temp folder goes last.
    engine::prefs::testing::TempFolder _folder;
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
    std::shared_ptr<std::vector<HeardMediator::Heard>> heard = std::make_shared<std::vector<HeardMediator::Heard>>();
};

}  // namespace flankfist::testing
