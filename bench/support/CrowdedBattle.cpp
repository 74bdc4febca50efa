#include "bench/support/CrowdedBattle.h"

#include <filesystem>

#include "app/drivers/ChapterAutoStart.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/actors/EnemyManager.h"
#include "game/autopilot/Autopilot.h"
#include "game/level/LevelManager.h"
#include "game/progress/GamePrefsHelper.h"
#include "game/shell/AssetSetup.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameScenes.h"

namespace bench {
namespace {

using namespace flankfist;

const std::filesystem::path REPO = FLANKFIST_SOURCE;
const std::filesystem::path FIXTURES = REPO / "tests/game/scenario/fixtures";

}  // namespace

void Keys::Poll(engine::InputState& input, engine::AppSignals& /*signals*/) {
    if (pending) {
        input.Press(*pending);
        input.Release(*pending);
        pending.reset();
    }
}

CrowdedBattle::CrowdedBattle(int chapter, bool shipped) : _chapter(chapter), _shipped(shipped), _engine(_clock, keys) {}

CrowdedBattle::~CrowdedBattle() {
    LevelManager::Instance().Destroy();
    _engine.Quit();
}

std::string CrowdedBattle::Start() {
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "bench_crowded_battle.prefs";
    std::filesystem::remove(prefs);
    engine::prefs::Open(prefs);
    // The crowd's chapter is picked on the main screen like any other, so it must be open.
    engine::prefs::Store().SetInt(GamePrefsHelper::KEY_UNLOCK_LEVEL_ID, _chapter);
    AssetOptions sources;
    sources.tablesDir = _shipped ? REPO / "assets/Project/GameJson" : FIXTURES / "tables";
    sources.assetsDir = _shipped ? REPO / "assets" : FIXTURES / "assets";
    if (std::string bad = AddAssetSources(_engine.assets(), sources); !bad.empty()) return bad;
    // The shipped sound clips and pictures, so the fight sounds and looks as it does in the game (a
    // missing clip is reported each time it is asked for, which is not what a battle frame costs).
    _engine.assets().AddSource(std::make_unique<engine::DirectorySource>(REPO / "assets"));
    RegisterGameComponents(_engine.components());
    RegisterGameScenes(_engine.world(), _engine.assets(), [](const std::string&) {});
    _engine.world().LoadSceneImmediately(LOADING_SCENE);
    engine::GameObject& starterRoot = engine::GameObject::Create("ChapterAutoStart");
    _engine.world().DontDestroyOnLoad(starterRoot);
    starterRoot.AddComponent<ChapterAutoStart>().chapter = _chapter;
    if (_shipped) starterRoot.AddComponent<Autopilot>().profile = AutopilotProfile::Perfect();
    return {};
}

std::string CrowdedBattle::Begin() {
    if (std::string bad = Start(); !bad.empty()) return bad;
    for (int frames = 0; EnemyManager::Instance().EnemyDict().empty(); ++frames) {
        if (frames == 60 * 30) return "no foe came on stage in chapter " + std::to_string(_chapter);
        _engine.Frame();
    }
    return {};
}

std::string CrowdedBattle::Gather() {
    if (std::string bad = Start(); !bad.empty()) return bad;
    // Until every foe is on stage, plus the time the last ones need to walk up and strike.
    int frames = 0;
    while (EnemyManager::Instance().EnemyDict().size() < static_cast<std::size_t>(FOES) && frames < 60 * 30) {
        _engine.Frame();
        ++frames;
    }
    if (EnemyManager::Instance().EnemyDict().size() != static_cast<std::size_t>(FOES)) {
        return "the crowd never gathered (are the scenario fixtures there?)";
    }
    for (int i = 0; i < 240; ++i) _engine.Frame();
    return {};
}

}  // namespace bench
