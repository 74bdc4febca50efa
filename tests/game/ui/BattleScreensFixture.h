/*
 * Sets up what the battle screen tests share: a four-chapter table, an engine without a display,
 * the shipped assets plus a fixture folder, and the scene objects a screen needs. SetUp fills the
 * tables first, then registers components and asset sources, then starts the view manager and puts
 * a probe on the application facade. Tests drive the screens through Send and read results back
 * through Heard and Problems. The tables, the level manager and the facade are process-wide, so
 * TearDown puts them back before the next test.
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
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/actors/FoeComponents.h"
#include "game/actors/HeroComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/ui/ScreenComponents.h"
#include "game/level/LevelManager.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/ui/UIViewManager.h"
#include "tests/game/ui/UiGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist::testing {

// Counts what it hears, by name, in the order heard.
class NotificationProbe : public engine::mvc::Mediator {
public:
    // The facade owns the probe through a unique_ptr, so the list is shared: the fixture keeps its
    // own handle and reads it without reaching into the mediator.
    NotificationProbe(std::vector<std::string> interests, std::shared_ptr<std::vector<std::string>> heard)
        : Mediator("NotificationProbe"), _interests(std::move(interests)), _heard(std::move(heard)) {}
    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    void HandleNotification(const engine::mvc::Notification& n) override { _heard->push_back(n.name()); }

private:
    std::vector<std::string> _interests;
    std::shared_ptr<std::vector<std::string>> _heard;
};

// The shipped battle and background screens (assets/) over a small campaign: chapters 1 and 2
// share backdrop 1, chapter 3 has backdrop 2, chapter 4 names backdrop 99, a fixture template
// without a UIBackgroundItem. The loading chain stops at "LOAD_SCENE_FINISH" (its command is
// removed) so no battle starts; the probe records it.
class BattleScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        AddChapter(1, 1);
        AddChapter(2, 1);
        AddChapter(3, 2);
        AddChapter(4, 99);
        // Init follows the rows, the order the tests also keep when they edit a table and call it
        // again.
        LevelManager::Instance().Init();
        GameGlobalData::CurSelectChapter = 1;
        // The level id counts from 0 while the titles count from 1, so 0 is shown as "Level 1".
        GameGlobalData::CurEnterLevelID = 0;

        // Component types are registered before any asset source is added and before a screen is
        // shown.
        RegisterHeroComponents(_engine.engine().components());
        RegisterFoeComponents(_engine.engine().components());
        RegisterFeedbackComponents(_engine.engine().components());
        RegisterScreenComponents(_engine.engine().components());
        _engine.engine().assets().AddSource(std::make_unique<engine::DirectorySource>("assets"));
        _engine.engine().assets().AddSource(std::make_unique<engine::DirectorySource>("tests/game/ui/fixtures"));
        _engine.engine().assets().Init([](bool, const std::string&) {});
        engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        engine::GameObject::Create("MainCanvas").AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        UIViewManager::Instance().UIViewInit();
        ApplicationFacade::Instance().RemoveCommand(Commands::LOAD_SCENE_FINISH);
        ApplicationFacade::Instance().RegisterMediator(
            std::make_unique<NotificationProbe>(std::vector<std::string>{Commands::LOAD_SCENE_FINISH}, heard));
    }

    void TearDown() override {
        // The level manager outlives the test, so its share of the stage is dropped here. Init
        // comes last so that it works on the reset tables and not on this fixture's four chapters.
        LevelManager::Instance().stageData.reset();
        testsupport::ResetGameGlobals();
        LevelManager::Instance().Init();
    }

    static void AddChapter(int chapter, int bgId) {
        ChapterStruct row;
        // The ID follows the row's position: from an empty table the four calls in SetUp give 1 to
        // 4.
        row.ID = static_cast<int>(GameJson::ChapterJson.size()) + 1;
        row.ChapterLevel = chapter;
        row.StageLevel = 1;
        row.BgID = bgId;
        row.Wave = {1};
        GameJson::ChapterJson.push_back(row);
    }

    // Counts exact matches. The probe asks for LOAD_SCENE_FINISH alone, so another name gives 0.
    int Heard(const std::string& name) const {
        int count = 0;
        for (const std::string& h : *heard) count += h == name ? 1 : 0;
        return count;
    }

    // Errors come first, then warnings, one to a line; the string is empty when neither was
    // logged. Meant to be streamed into an assertion, where it tells why a screen never came.
    std::string Problems() const {
        std::string all;
        for (const auto level : {engine::log::Level::Error, engine::log::Level::Warning}) {
            for (const std::string& text : _log.Texts(level)) all += text + "\n";
        }
        return all;
    }

    static void Send(const std::string& name) { ApplicationFacade::Instance().SendNotification(name); }
    // T is deduced from the argument, so Send(name, 3) hands over an int; a handler that reads
    // another type needs the caller to pass that type.
    template <class T>
    static void Send(const std::string& name, T body) {
        ApplicationFacade::Instance().SendNotification(name, body);
    }

    // Members are destroyed in reverse order, so the log capture, declared first, is still there
    // while the engine shuts down.
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace flankfist::testing
