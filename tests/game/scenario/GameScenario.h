#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/World.h"
#include "engine/mvc/Facade.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/trace/Trace.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/data/StageData.h"
#include "game/data/WaveData.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GamePrefsHelper.h"
#include "game/shell/AssetSetup.h"
#include "engine/script/Script.h"
#include "app/drivers/ScriptShortcuts.h"
#include "app/drivers/ChapterAutoStart.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameScenes.h"
#include "game/level/LevelManager.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/ui/UIViewManager.h"
#include "tests/game/shell/ShellGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist::scenario {

using Json = engine::trace::Fields;

// The whole game on the headless engine with the fixture campaign (tests/game/scenario/fixtures:
// short chapters, stick-figure hero and foe templates) and the shipped screens behind it, traced
// into memory. A test starts a chapter with StartChapter(n), which taps it on the main screen,
// and reads what happened from the trace. Every test gets fresh progress in its own preferences
// file.
class GameScenario : public ::testing::Test {
protected:
    static constexpr double DT = 1.0 / 60.0;

    // The game's holders outlive a test; each starts from what a fresh process would have, before
    // a derived fixture's SetUp changes any of it.
    GameScenario() { testsupport::ResetGameGlobals(); }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _prefsPath = std::filesystem::path(::testing::TempDir()) /
                     (std::string("scenario_") + info->test_suite_name() + "_" + info->name() + ".prefs");
        std::filesystem::remove(_prefsPath);
        engine::prefs::Open(_prefsPath);


        engine::trace::SetSink(_sink);
        AssetOptions sources;
        sources.tablesDir = _tablesDir;
        sources.assetsDir = "tests/game/scenario/fixtures/assets";
        ASSERT_EQ(AddAssetSources(_engine.engine().assets(), sources), "");
        // Everything the fixture does not hold (the screens, backdrops, sounds) as shipped.
        _engine.engine().assets().AddSource(std::make_unique<engine::DirectorySource>("assets"));
        RegisterGameComponents(_engine.engine().components());
        RegisterGameScenes(_engine.world(), _engine.engine().assets(),
                           [this](const std::string& problem) { _loadProblem = problem; });
        _engine.world().LoadSceneImmediately(LOADING_SCENE);
    }

    void TearDown() override {
        // Foes and machines go while their world is still there.
        LevelManager::Instance().Destroy();
        engine::trace::SetSink(nullptr);
    }

    // Fights chapter `chapter` from its first stage, picked on the main screen as a player would;
    // returns once "GAME_START" has been sent. The saved progress opens chapters 1 to `chapter`;
    // call it before the first frame, while the game has not read the save yet.
    void StartChapter(int chapter) {
        OpenChapters(chapter);
        AddChapterAutoStart(chapter);
        ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_START").has_value(); }, 600))
            << "no GAME_START; load problem: " << _loadProblem << "; " << _starter->problem();
        ASSERT_TRUE(_loadProblem.empty()) << _loadProblem;
    }

    // The saved progress the game reads on its first frames opens chapters 1 to `highest`.
    static void OpenChapters(int highest) { engine::prefs::Store().SetInt(GamePrefsHelper::KEY_UNLOCK_LEVEL_ID, highest); }

    // The player of a --chapter run, about to pick `chapter` on the main screen.
    ChapterAutoStart& AddChapterAutoStart(int chapter) {
        engine::GameObject& root = engine::GameObject::Create("ChapterAutoStart");
        _engine.world().DontDestroyOnLoad(root);
        _starter = &root.AddComponent<ChapterAutoStart>();
        _starter->chapter = chapter;
        return *_starter;
    }

    // Steps until `done` holds, pressing towards the nearest foe every `tapSeconds` when asked.
    bool FightUntil(const std::function<bool()>& done, double seconds, double tapSeconds = 0.0) {
        const int frames = static_cast<int>(seconds / DT);
        double sinceTap = 0.0;
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            sinceTap += DT;
            if (tapSeconds > 0.0 && sinceTap >= tapSeconds) {
                sinceTap = 0.0;
                TapTowardsNearestFoe();
            }
            _engine.Step();
        }
        return done();
    }

    // Taps only when a foe stands within the hero's attack range (3.5 in the fixture hero table):
    // a tap with nothing to aim at makes the hero lunge far past the stage.
    void TapTowardsNearestFoe(float reach = 3.0f) {
        Player* hero = PlayerManager::Instance().CurPlayer();
        if (hero == nullptr) {
            return;
        }
        const float heroX = hero->Node().x;
        const EnemyBase* nearest = nullptr;
        float best = 0.0f;
        for (const auto& [key, foe] : EnemyManager::Instance().EnemyDict()) {
            const float distance = std::abs(foe->Node().x - heroX);
            if (foe->active() && (nearest == nullptr || distance < best)) {
                nearest = foe;
                best = distance;
            }
        }
        if (nearest == nullptr || best > reach) {
            return;
        }
        if (nearest->Node().x < heroX) {
            _engine.PressLeft();
        } else {
            _engine.PressRight();
        }
    }

    // Runs one script line in the next frame's input phase, as a headless run's script would;
    // returns the handler's complaint, empty when it ran.
    std::string Run(const std::string& command, std::vector<std::string> args = {}) {
        engine::ScriptLine line;
        line.command = command;
        line.args = std::move(args);
        std::string error = _commands.CheckArguments(line);
        if (!error.empty()) {
            return error;
        }
        _engine.QueueInput([this, line, &error](engine::InputState& input) {
            engine::AppSignals signals;
            engine::ScriptCommands::Context context{input, signals};
            error = _commands.Run(line, context);
        });
        _engine.Step();
        return error;
    }

    std::vector<Json> Lines(const std::string& ev) const {
        std::vector<Json> lines;
        for (const Json& line : _sink->lines) {
            if (line["ev"] == ev) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    std::vector<Json> Notifies(const std::string& name) const {
        std::vector<Json> lines;
        for (const Json& line : Lines("notify")) {
            if (line["name"] == name) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    std::optional<Json> FirstNotify(const std::string& name) const {
        const std::vector<Json> lines = Notifies(name);
        return lines.empty() ? std::nullopt : std::optional<Json>(lines.front());
    }
    std::vector<std::string> NotifyNamesFrom(std::size_t from) const {
        std::vector<std::string> names;
        for (std::size_t i = from; i < _sink->lines.size(); ++i) {
            if (_sink->lines[i]["ev"] == "notify") {
                names.push_back(_sink->lines[i]["name"].get<std::string>());
            }
        }
        return names;
    }
    std::size_t LineCount() const { return _sink->lines.size(); }
    static double Now() { return engine::Time::time(); }

    testsupport::LogCapture _log;
    // The device commands and the game's script shortcuts, as a headless run's script has them.
    engine::ScriptCommands _commands = [] {
        engine::ScriptCommands commands = engine::ScriptCommands::WithEngineCommands();
        AddScriptShortcuts(commands);
        return commands;
    }();
    std::shared_ptr<engine::trace::MemorySink> _sink = std::make_shared<engine::trace::MemorySink>();
    testsupport::HeadlessEngine _engine;
    ChapterAutoStart* _starter = nullptr;
    // The tables folder; a derived fixture may point it elsewhere before this SetUp runs.
    std::filesystem::path _tablesDir = "tests/game/scenario/fixtures/tables";
    std::string _loadProblem;
    std::filesystem::path _prefsPath;
};

}  // namespace flankfist::scenario
