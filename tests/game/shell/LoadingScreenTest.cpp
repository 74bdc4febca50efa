/*
 * Checks the loading screen at two levels. LoadingScene copies tables and prefabs to a temporary
 * folder, registers the game's components and scenes, and steps the engine from the loading scene
 * towards the game scene. LoadingComponent takes the Loading component alone and replaces its
 * steps with functions the test controls, so that stalls and failures can be staged. Both gather
 * reported problems in a list and read the shown text back from the Text components.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/mvc/Facade.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/shell/AssetSetup.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameScenes.h"
#include "game/shell/Loading.h"
#include "game/ui/UIViewManager.h"
#include "tests/game/shell/ShellGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

namespace fs = std::filesystem;

// The tables and prefabs are copied from below this root, so the tests do not work on the
// originals.
const fs::path SOURCE = FLANKFIST_SOURCE;

// The loading scene on the scenario tables and the shipped loading screen; `dropTable` leaves one
// table out of the table folder.
class LoadingScene : public testing::Test {
protected:
    // There is no SetUp, so each test calls this first and can choose a table to leave out.
    void Start(const std::string& dropTable = {}) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test's name keeps the folders of different tests apart, and whatever an interrupted
        // run left behind is removed before filling it.
        _dir = fs::temp_directory_path() / ("flankfist_loading_" + test);
        fs::remove_all(_dir);
        fs::create_directories(_dir / "tables");
        for (const auto& entry : fs::directory_iterator(SOURCE / "tests/game/scenario/fixtures/tables")) {
            // stem() drops the extension, so the caller writes "Wave" and not a file name.
            if (entry.path().stem() != dropTable) {
                fs::copy_file(entry.path(), _dir / "tables" / entry.path().filename());
            }
        }
        const fs::path screen = "Project/Prefabs/UI/ui_loading.prefab";
        // copy_file does not create missing folders, so the parent path is made first.
        fs::create_directories((_dir / "assets" / screen).parent_path());
        fs::copy_file(SOURCE / "assets" / screen, _dir / "assets" / screen);
        const fs::path hero = "Project/Prefabs/Actor/Hero/Player.prefab";
        fs::create_directories((_dir / "assets" / hero).parent_path());
        fs::copy_file(SOURCE / "tests/game/scenario/fixtures/assets" / hero, _dir / "assets" / hero);

        engine::prefs::Open(_dir / "save.prefs");
        testsupport::ResetGameGlobals();
        AssetOptions sources;
        sources.tablesDir = _dir / "tables";
        sources.assetsDir = _dir / "assets";
        // The call returns a description of what went wrong, which GoogleTest prints on failure.
        // The ASSERT then leaves Start before the scene is loaded.
        ASSERT_EQ(AddAssetSources(_engine.engine().assets(), sources), "");
        // Components and scenes have to be known before the scene is loaded by name below.
        RegisterGameComponents(_engine.engine().components());
        RegisterGameScenes(_engine.world(), _engine.engine().assets(),
                           [this](const std::string& problem) { problems.push_back(problem); });
        _engine.world().LoadSceneImmediately(LOADING_SCENE);
    }

    void TearDown() override {
        testsupport::ResetGameGlobals();
        fs::remove_all(_dir);
    }

    // Returns null when the object is not in the scene or has no Text, so callers that run before
    // the screen exists must check for it.
    engine::Text* ScreenText(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(std::string("LoadingCanvas/ui_loading/") + path);
        return object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    }

    testsupport::LogCapture _logs;
    testsupport::HeadlessEngine _engine;
    fs::path _dir;
    std::vector<std::string> problems;
};

TEST_F(LoadingScene, CountsUpOnePerFrameAfterASecondThenStartsTheGame) {
    Start();
    std::vector<int> shown;
    const bool counted = _engine.StepUntil(
        [&] {
            // The predicate also takes the sample: each time it runs it notes the number on
            // screen, and it ends the run at 100.
            engine::Text* counter = ScreenText("Counter/parTxt");
            if (counter != nullptr) {
                shown.push_back(std::stoi(counter->text()));
            }
            return !shown.empty() && shown.back() == 100;
        },
        600);
    ASSERT_TRUE(counted) << (problems.empty() ? "" : problems.front());
    EXPECT_TRUE(problems.empty());
    EXPECT_GE(std::count(shown.begin(), shown.end(), 0), 60) << "a second of waiting before the count";
    std::vector<int> rising;
    // One hundred changes of at most +1 that lead from 0 to 100 leave no room for a skipped value
    // or a step back.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(shown[i] - shown[i - 1], 1) << "frame " << i;
        if (shown[i] != shown[i - 1]) {
            rising.push_back(shown[i]);
        }
    }
    ASSERT_EQ(rising.size(), 100u);
    EXPECT_EQ(rising.front(), 1);
    EXPECT_EQ(_engine.world().activeSceneName(), LOADING_SCENE) << "100 stays on screen for a frame";
    _engine.Step();
    EXPECT_EQ(_engine.world().activeSceneName(), GAME_SCENE);
}

TEST_F(LoadingScene, AMissingTableIsNamedOnTheScreenAndTheGameDoesNotStart) {
    Start("Wave");
    ASSERT_TRUE(_engine.StepUntil([&] { return !problems.empty(); }, 300));
    EXPECT_NE(problems.front().find("Wave"), std::string::npos) << problems.front();
    engine::Text* tip = ScreenText("tipTxt");
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->plainText().find("Wave"), std::string::npos) << tip->plainText();
    std::size_t longest = 0;
    // Measures each line of the tip. For "ab\ncde" the first pass gives 2 and the second 3; that
    // pass finds no further line break, so end becomes npos and the loop stops.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = tip->plainText().find('\n', start);
        longest = std::max(longest, (end == std::string::npos ? tip->plainText().size() : end) - start);
    }
    EXPECT_LE(longest, 45u) << "broken into lines that fit the screen:\n" << tip->plainText();
    // The extra steps give the game time to start by mistake; the scene and the 0 must both stay.
    _engine.Step(200);
    EXPECT_EQ(_engine.world().activeSceneName(), LOADING_SCENE);
    EXPECT_EQ(ScreenText("Counter/parTxt")->text(), "0");
}

// A scene load whose progress the test sets; it records whether it was let go.
class ScriptedSceneLoad : public ISceneLoad {
public:
    float progress() const override { return *progressValue; }
    const std::string& problem() const override { return *problemText; }
    std::string waitingFor() const override { return "Assets.Project.Prefabs.UI.ui_mainview.prefab"; }
    // Just notes the permission; no scene is switched.
    void AllowSceneActivation() override { *allowed = true; }

    // The state sits behind shared pointers so that copies share it: Loading owns a copy made from
    // the fixture's load, and the test steers that copy through its own.
    std::shared_ptr<float> progressValue = std::make_shared<float>(0.0f);
    std::shared_ptr<std::string> problemText = std::make_shared<std::string>();
    std::shared_ptr<bool> allowed = std::make_shared<bool>(false);
};

class LoadingComponent : public testing::Test {
protected:
    // Builds a bare screen by hand, without a prefab. The members, the engine among them, are
    // constructed before this body creates objects.
    LoadingComponent() {
        engine::GameObject& root = engine::GameObject::Create("ui_loading");
        loading = &root.AddComponent<Loading>();
        loading->parTxt = &engine::GameObject::Create("parTxt", &root).AddComponent<engine::Text>();
        loading->tipTxt = &engine::GameObject::Create("tipTxt", &root).AddComponent<engine::Text>();
        loading->parTxt->SetText("0");
        // This text completes the message "still waiting for ...", which the first test compares
        // word for word.
        steps.dataWaitingFor = [] { return std::string("the tables (3 of 15 arrived)"); };
        steps.startSceneLoad = [this]() -> std::unique_ptr<ISceneLoad> { return std::make_unique<ScriptedSceneLoad>(load); };
        steps.onProblem = [this](const std::string& problem) { problems.push_back(problem); };
    }

    testsupport::LogCapture _logs;
    testsupport::HeadlessEngine _engine;
    Loading* loading = nullptr;
    // loadData is left unset here; each test supplies it before calling Configure.
    LoadingSteps steps;
    ScriptedSceneLoad load;
    std::vector<std::string> problems;
};

TEST_F(LoadingComponent, TablesThatNeverArriveAreNamedAfterTheWait) {
    steps.loadData = [](std::function<void(const std::string&)>) {};  // never answers
    loading->Configure(steps);
    // One second short of the limit nothing may be reported; two more seconds pass it by one.
    _engine.StepSeconds(Loading::STALL_SECONDS - 1.0);
    EXPECT_TRUE(problems.empty());
    _engine.StepSeconds(2.0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), "still waiting for the tables (3 of 15 arrived)");
    // The message is 46 characters long, one over the 45 that the scene test allows per line, so
    // its last word moves to a second line.
    EXPECT_EQ(loading->tipTxt->text(), "still waiting for the tables (3 of 15\narrived)") << "kept on screen";
    _engine.StepSeconds(Loading::STALL_SECONDS * 2);
    EXPECT_EQ(problems.size(), 1u) << "said once";
}

TEST_F(LoadingComponent, ASceneLoadThatStallsIsNamedAndOneThatFailsStopsTheCount) {
    // Answers at once and without a problem text, so the scene load is the part that holds things
    // up.
    steps.loadData = [](std::function<void(const std::string&)> done) { done({}); };
    loading->Configure(steps);
    *load.progressValue = 0.3f;
    _engine.StepSeconds(Loading::START_DELAY + 2.0);
    // Two seconds after the delay the count has caught up with a progress of 0.3 and waits there.
    EXPECT_EQ(loading->displayedPercentage(), 30);
    _engine.StepSeconds(Loading::STALL_SECONDS);
    ASSERT_EQ(problems.size(), 1u);
    // The stall message names what the load itself says it is waiting for.
    EXPECT_NE(problems.front().find("ui_mainview"), std::string::npos);

    *load.problemText = "missing asset Assets.Project.Prefabs.UI.ui_mainview.prefab";
    *load.progressValue = 0.95f;
    // Progress now reads 0.95, which would otherwise let the count run to 100, but the problem
    // text takes precedence.
    _engine.Step(200);
    EXPECT_EQ(loading->displayedPercentage(), 30) << "a failed load is not counted on";
    EXPECT_FALSE(*load.allowed);
    EXPECT_NE(loading->tipTxt->plainText().find("ui_mainview.prefab"), std::string::npos);
}

TEST_F(LoadingComponent, TheSceneIsLetGoOnlyAtOneHundred) {
    steps.loadData = [](std::function<void(const std::string&)> done) { done({}); };
    loading->Configure(steps);
    *load.progressValue = 0.95f;
    _engine.StepSeconds(Loading::START_DELAY);
    _engine.Step(50);
    // The load has been done from the start, yet the scene is held back until the count on screen
    // is finished.
    EXPECT_FALSE(*load.allowed);
    EXPECT_LT(loading->displayedPercentage(), 100);
    // Together with the 50 steps above this makes 151, enough to count to 100 at one per frame.
    _engine.Step(101);
    EXPECT_TRUE(*load.allowed);
    EXPECT_EQ(loading->parTxt->text(), "100");
}

}  // namespace
}  // namespace flankfist
