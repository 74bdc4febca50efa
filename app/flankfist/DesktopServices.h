#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ads/house/HouseAdSettings.h"

namespace engine::ads {
class HouseAdNetwork;
}
namespace engine::analytics {
class AnalyticsLog;
}
namespace engine::native {
class DesktopNativeHost;
}

namespace flankfist {
class HouseAdScreen;
}

namespace flankfist::app {

// What the desktop's services do: the house network's behaviour and the answers the desktop host
// gives for the app's four SDK switches.
struct ServiceSettings {
    engine::ads::HouseAdSettings ads;
    bool adTest = false;
    bool adDebug = false;
    bool umTest = false;
    bool umDebug = false;

    // "fill=0.5,latency=2,adTest=1": items separated by commas or new lines; '#' starts a comment
    // that runs to the end of its line. Answers an empty text or a message naming `origin`.
    std::string Apply(const std::string& text, const std::string& origin);
};

// The file of service settings in the game's data folder, read when it exists.
std::filesystem::path ServiceSettingsFile(const std::filesystem::path& dataDir);
// The settings of `file` (when it exists), then `overrides` (the --ads text) over them. Answers an
// empty text or a message naming the file and line, or --ads.
std::string ReadServiceSettings(const std::filesystem::path& file, const std::string& overrides,
                                ServiceSettings& settings);
// The analytics log in the game's data folder.
std::filesystem::path AnalyticsFile(const std::filesystem::path& dataDir);

// The desktop stand-ins for the phone's services while the game runs: the house ad network (its
// cards drawn by the game), the analytics log, and the SDK switches answered by `host`.
// AfterFrame runs once per frame, after the engine's frame.
class DesktopServices {
public:
    DesktopServices(engine::native::DesktopNativeHost& host, const ServiceSettings& settings,
                    const std::filesystem::path& analyticsFile);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    void AfterFrame();

private:
    std::unique_ptr<engine::analytics::AnalyticsLog> _analytics;
    std::unique_ptr<HouseAdScreen> _screen;
    std::unique_ptr<engine::ads::HouseAdNetwork> _network;
};

}  // namespace flankfist::app
