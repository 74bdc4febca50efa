// Long play in one process: the autopilot fights a chapter, and the result screen's restart button
// starts it again, battle after battle, as a player spending an evening would. Prints the time per
// battle of the first and the last hundred and the resident memory after the first hundred and at
// the end, and fails (exit 1) when the last hundred are more than 10 % slower, memory has grown
// by more than 5 % or the world holds more than after the first hundred (see below). Plays the
// scenario fixtures' chapter 1 (two short stages).
//
// A battle takes a few milliseconds, so on a shared machine the wall time of a hundred of them is
// mostly other processes' doing; the time compared is the processor time the soak itself spent,
// and of each hundred the median battle, so a battle the scheduler held up does not count. Even
// so it moves with the machine's load; the objects in the world and the components of its
// per-frame list after the first hundred and at the end, also printed, do not.
//
//   build/release/bench/bench_soak [BATTLES]      default 2000
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/drivers/ChapterAutoStart.h"
#include "bench/support/Median.h"
#include "engine/assets/DirectorySource.h"
#include "engine/backend/headless/FixedClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/mvc/ListeningMediator.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/script/Script.h"
#include "engine/ui/Button.h"
#include "game/autopilot/Autopilot.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/progress/GamePrefsHelper.h"
#include "game/shell/AssetSetup.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameScenes.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/result/ResultViewComponent.h"

namespace {

using namespace flankfist;

const std::filesystem::path kRepo = std::filesystem::path(FLANKFIST_SOURCE);
const std::filesystem::path kFixtures = kRepo / "tests/game/scenario/fixtures";
constexpr int kWindow = 100;
constexpr long long kMaxFramesPerBattle = 60LL * 600;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessorSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::size_t ObjectsUnder(const engine::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.childCount(); ++i) count += ObjectsUnder(object.child(i));
    return count;
}

// Objects in the world and components in its per-frame list.
std::string WorldSize(const engine::World& world) {
    std::size_t objects = 0;
    for (std::size_t i = 0; i < world.rootCount(); ++i) objects += ObjectsUnder(world.root(i));
    return std::to_string(objects) + " objects, " + std::to_string(world.updateListSize()) + " per-frame components";
}

engine::Button* RestartButton() {
    auto* view = dynamic_cast<ResultView*>(UIViewManager::Instance().GetView(ResultView::NAME));
    ResultViewComponent* component = view != nullptr ? view->component() : nullptr;
    return component != nullptr ? component->btn_restart : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const int battles = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (battles < 2 * kWindow) {
        std::fprintf(stderr, "soak: play at least %d battles\n", 2 * kWindow);
        return 2;
    }
    engine::log::SetConsoleEnabled(false);
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "bench_soak.prefs";
    std::filesystem::remove(prefs);
    engine::prefs::Open(prefs);

    engine::FixedClock clock(1.0f / 60.0f);
    engine::ScriptPlayer noScript({}, engine::ScriptCommands::WithEngineCommands(), "");
    engine::Engine engine(clock, noScript);
    AssetOptions sources;
    sources.tablesDir = kFixtures / "tables";
    sources.assetsDir = kFixtures / "assets";
    if (const std::string bad = AddAssetSources(engine.assets(), sources); !bad.empty()) {
        std::fprintf(stderr, "soak: %s\n", bad.c_str());
        return 2;
    }
    engine.assets().AddSource(std::make_unique<engine::DirectorySource>(kRepo / "assets"));
    RegisterGameComponents(engine.components());
    RegisterGameScenes(engine.world(), engine.assets(), [](const std::string& problem) {
        std::fprintf(stderr, "soak: %s\n", problem.c_str());
        std::exit(2);
    });
    engine.world().LoadSceneImmediately(LOADING_SCENE);

    engine::GameObject& player = engine::GameObject::Create("SoakPlayer");
    engine.world().DontDestroyOnLoad(player);
    player.AddComponent<ChapterAutoStart>().chapter = 1;
    player.AddComponent<Autopilot>().profile = AutopilotProfile::Perfect();

    int results = 0;
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<engine::mvc::ListeningMediator>(
        "SoakCounter", std::vector<std::string>{Commands::GAME_RESULT},
        [&results](const engine::mvc::Notification&) { ++results; }));

    std::vector<double> seconds;
    double memoryAfterWindow = 0;
    std::string worldAfterWindow;
    std::string worldAtEnd;
    long long allFrames = 0;
    const auto wallStarted = std::chrono::steady_clock::now();
    double started = ProcessorSeconds();
    for (int battle = 0; battle < battles; ++battle) {
        long long frames = 0;
        while (results <= battle && frames++ < kMaxFramesPerBattle) engine.Frame();
        allFrames += frames;
        if (results <= battle) {
            std::fprintf(stderr, "soak: battle %d reached no result\n", battle + 1);
            return 2;
        }
        // The result screen fills itself on a later frame; then the player taps restart.
        engine::Button* restart = nullptr;
        for (int wait = 0; wait < 600 && (restart = RestartButton()) == nullptr; ++wait) engine.Frame();
        for (int wait = 0; wait < 60; ++wait) engine.Frame();
        const double now = ProcessorSeconds();
        seconds.push_back(now - started);
        started = now;
        if (battle + 1 == kWindow) {
            memoryAfterWindow = ResidentMegabytes();
            worldAfterWindow = WorldSize(engine.world());
        }
        if (battle + 1 == battles) worldAtEnd = WorldSize(engine.world());
        if (restart == nullptr) {
            std::fprintf(stderr, "soak: battle %d: no result screen to restart from\n", battle + 1);
            return 2;
        }
        restart->onClick.Invoke();
    }
    const double memoryAtEnd = ResidentMegabytes();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStarted).count();
    const auto window = static_cast<std::ptrdiff_t>(kWindow);
    const double first = bench::Median({seconds.begin(), seconds.begin() + window});
    const double last = bench::Median({seconds.end() - window, seconds.end()});
    const double slower = last / first - 1.0;
    const double grown = memoryAtEnd / memoryAfterWindow - 1.0;
    std::printf("soak: %d battles (%lld frames each on average, %.1f s in all); median processor time per battle "
                "of the first %d: %.3f ms, of the last %d: %.3f ms (%+.1f %%); resident memory after %d: %.1f MB, "
                "at the end: %.1f MB (%+.1f %%); the world after %d: %s, at the end: %s\n",
                battles, allFrames / battles, wall, kWindow, first * 1000, kWindow, last * 1000, slower * 100,
                kWindow, memoryAfterWindow, memoryAtEnd, grown * 100, kWindow, worldAfterWindow.c_str(),
                worldAtEnd.c_str());
    engine.Quit();
    return slower <= 0.10 && grown <= 0.05 && worldAtEnd == worldAfterWindow ? 0 : 1;
}
