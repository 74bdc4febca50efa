/*
 * Turns settings text into switches and ad settings, then builds the desktop services from them.
 * ReadServiceSettings passes the file's text and then the override text through Apply into the
 * same object, so a switch named in both keeps the override's value. The DesktopServices
 * constructor hands the switches to the host and joins the network to its screen; after that
 * AfterFrame has to be called repeatedly, as it pumps the network.
 */
#include "app/flankfist/DesktopServices.h"

#include <fstream>
#include <sstream>

#include "engine/ads/house/HouseAdNetwork.h"
#include "engine/analytics/desktop/AnalyticsLog.h"
#include "engine/core/Time.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "game/services/HouseAdScreen.h"
#include "game/ui/main/ChapterPicture.h"

namespace flankfist::app {
namespace {

// The set includes '\r' because std::getline keeps it at the end of a line with Windows line
// endings. Blank text returns early, so the second search cannot fail.
std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Leaves `target` unchanged when the value is bad. The match is exact: "True" or "yes" is refused.
std::string ApplySwitch(bool& target, const std::string& key, const std::string& value) {
    if (value == "1" || value == "true") {
        target = true;
    } else if (value == "0" || value == "false") {
        target = false;
    } else {
        return "service setting " + key + " must be 0 or 1, got \"" + value + "\"";
    }
    return {};
}

}  // namespace

// Items take effect as they are read and the first bad one ends the call, so after an error the
// settings already hold the items before it.
std::string ServiceSettings::Apply(const std::string& text, const std::string& origin) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The comment goes before the split at commas, so "adTest=1 # on, for now" yields one
        // item, not two.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream items(line);
        std::string item;
        while (std::getline(items, item, ',')) {
            item = Trim(item);
            if (item.empty()) continue;
            const auto equals = item.find('=');
            // An origin that starts with "--" is an option and has no line to name: "--ads: ". A
            // file gives "services.txt:3: ".
            const std::string where = origin + (origin.find("--") == 0 ? "" : ":" + std::to_string(number)) + ": ";
            if (equals == std::string::npos) return where + "\"" + item + "\" is not key=value";
            // Only the first '=' splits, so "a=b=c" has the key "a" and the value "b=c". Trimming
            // both sides allows "adTest = 1".
            const std::string key = Trim(item.substr(0, equals));
            const std::string value = Trim(item.substr(equals + 1));
            std::string error;
            if (key == "adTest") {
                error = ApplySwitch(adTest, key, value);
            } else if (key == "adDebug") {
                error = ApplySwitch(adDebug, key, value);
            } else if (key == "umTest") {
                error = ApplySwitch(umTest, key, value);
            } else if (key == "umDebug") {
                error = ApplySwitch(umDebug, key, value);
            } else if (engine::ads::HouseAdSettings::IsKey(key)) {
                error = ads.Apply(key, value);
            } else {
                error = "unknown service setting \"" + key +
                        "\" (fill, latency, fail, init, seed, adTest, adDebug, umTest, umDebug)";
            }
            if (!error.empty()) return where + error;
        }
    }
    return {};
}

std::filesystem::path ServiceSettingsFile(const std::filesystem::path& dataDir) { return dataDir / "services.txt"; }

std::string ReadServiceSettings(const std::filesystem::path& file, const std::string& overrides,
                                ServiceSettings& settings) {
    // A file that cannot be opened counts as absent: no message, and the settings stay as the
    // caller gave them.
    if (std::ifstream in(file); in) {
        std::ostringstream text;
        text << in.rdbuf();
        if (std::string bad = settings.Apply(text.str(), file.string()); !bad.empty()) return bad;
    }
    return settings.Apply(overrides, "--ads");
}

std::filesystem::path AnalyticsFile(const std::filesystem::path& dataDir) { return dataDir / "analytics.jsonl"; }

DesktopServices::DesktopServices(engine::native::DesktopNativeHost& host, const ServiceSettings& settings,
                                 const std::filesystem::path& analyticsFile)
    : _analytics(std::make_unique<engine::analytics::AnalyticsLog>(analyticsFile)),
      _screen(std::make_unique<HouseAdScreen>(ChapterPictureKey)),
      _network(std::make_unique<engine::ads::HouseAdNetwork>(settings.ads)) {
    host.Set("getIsAdTest", settings.adTest);
    host.Set("getIsAdDebug", settings.adDebug);
    host.Set("getIsUmTest", settings.umTest);
    host.Set("getIsUmDebug", settings.umDebug);
    _analytics->HearActivityOn(host);
    // The network gets a plain pointer to the screen. Members are destroyed in reverse order of
    // declaration, so _screen must stay declared before _network to outlive it.
    _network->SetPresenter(_screen.get());
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
DesktopServices::~DesktopServices() = default;

// The network answers in game seconds, also in a window: a recorded window run replays headless
// with the same answers on the same steps.
void DesktopServices::AfterFrame() { _network->Pump(engine::Time::unscaledTime()); }

}  // namespace flankfist::app
