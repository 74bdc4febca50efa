/*
 * Sets up one game, steps it, and can prepare shared data for later games. Start works through
 * preferences, services, asset sources, audio and registrations, returning at the first failure,
 * and loads the first scene last. Frame can then be called step after step. PrepareForkedRuns
 * picks its sources through the same AssetsOf as Start, so what it keeps comes from the sources a
 * run with those options uses.
 */
#include "app/flankfist/GameSession.h"

#include "app/flankfist/ReplayableSound.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/LoadAudioClip.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/runtime/EngineComponents.h"
#include "game/config/GameJson.h"
#include "game/shell/AssetSetup.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameScenes.h"

namespace flankfist::app {
namespace {

// The bundles are built beside the executable.
std::filesystem::path DefaultBundleDir() {
    // If the link cannot be read, the fallback is "bundles" relative to the working directory.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("bundles") : exe.parent_path() / "bundles";
}

AssetOptions AssetsOf(const SessionOptions& options) {
    AssetOptions assets;
    assets.bundleDir = options.bundleDir.empty() ? DefaultBundleDir() : std::filesystem::path(options.bundleDir);
    assets.assetsDir = options.assetsDir;
    assets.tablesDir = options.tablesDir;
    return assets;
}

}  // namespace

// The later initialisers read `_options`, as the parameter has been moved from by then. `_clock`
// must stay declared before `_engine`, which is constructed from it.
GameSession::GameSession(SessionOptions options, engine::IEventSource& events)
    : _options(std::move(options)), _clock(static_cast<float>(_options.dt)), _engine(_clock, events) {
    if (!_options.systemWallClock) _wallClock.emplace();
}

GameSession::~GameSession() = default;

std::string GameSession::Start(std::function<void(const std::string& problem)> onLoadProblem) {
    // Worked out even when progress stays in memory, because its parent folder is also where the
    // services find their settings and put the analytics log.
    const std::filesystem::path prefs = _options.prefsPath.empty() ? engine::prefs::DefaultPrefsPath()
                                                                   : std::filesystem::path(_options.prefsPath);
    if (_options.prefsInMemory) {
        engine::prefs::OpenInMemory();
    } else if (const engine::prefs::LoadResult opened = engine::prefs::Open(prefs);
               opened.status == engine::prefs::LoadStatus::Unreadable) {
        // Progress the system will not let us read is never replaced by a fresh start.
        return opened.problem;
    }

    // This flag is process-wide, so it is written either way; otherwise an earlier session's value
    // would remain.
    GameManager::SceneWithOutSDK = _options.withoutSdk;
    if (!_options.withoutSdk) {
        const std::filesystem::path dataDir = prefs.parent_path();
        ServiceSettings settings;
        if (std::string bad = ReadServiceSettings(ServiceSettingsFile(dataDir), _options.ads, settings); !bad.empty()) {
            return bad;
        }
        _services = std::make_unique<DesktopServices>(_host, settings, AnalyticsFile(dataDir));
    }

    if (std::string bad = AddAssetSources(_engine.assets(), AssetsOf(_options)); !bad.empty()) {
        return bad;
    }
    // Stays empty unless soundOut is set. The second opener passed below makes the silent device.
    engine::AudioDeviceOpener output;
    if (_options.soundOut) {
        output = [](std::string& why) -> std::shared_ptr<engine::AudioDevice> {
            std::shared_ptr<engine::AudioDevice> card = engine::SdlAudioDevice::Open(why);
            return card ? std::make_shared<ReplayableSound>(std::move(card)) : nullptr;
        };
    }
    engine::InstallAudioBackend(output, [] { return std::make_shared<engine::HeadlessAudioDevice>(); });
    RegisterGameComponents(_engine.components());
    RegisterGameScenes(_engine.world(), _engine.assets(), std::move(onLoadProblem));
    _engine.world().LoadSceneImmediately(LOADING_SCENE);
    return {};
}

// The services get their turn even on the step where the engine reports the end, so the result is
// held until afterwards.
bool GameSession::Frame() {
    const bool running = _engine.Frame();
    if (_services) _services->AfterFrame();
    return running;
}

PreparedRuns PrepareForkedRuns(const SessionOptions& options) {
    PreparedRuns prepared;
    // Set before the sources are added and opened below, so that it covers them. With a source
    // folder given there are no bundles to keep.
    if (options.assetsDir.empty()) engine::BundleSource::KeepOpened(true);
    engine::AssetSystem preload;
    // The message is dropped and the counts stay 0.
    if (!AddAssetSources(preload, AssetsOf(options)).empty()) return prepared;
    preload.Init([](bool, const std::string&) {});
    preload.Pump();  // opening happens on the pump
    // Both the engine's and the game's components are registered before the prefabs are parsed, as
    // a prefab may use either kind.
    auto registry = std::make_shared<engine::ComponentRegistry>();
    engine::RegisterEngineComponents(*registry);
    RegisterGameComponents(*registry);
    // `preload` ends with this function, so what lasts is what these three calls keep.
    prepared.prefabs = engine::PrefabLibrary::KeepParsed(std::move(registry), preload);
    prepared.tables = GameJson::KeepParsed(preload);
    prepared.clips = engine::KeepDecodedClips(preload);
    return prepared;
}

}  // namespace flankfist::app
