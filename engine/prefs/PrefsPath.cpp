/*
 * Picks the preferences path by trying XDG_DATA_HOME, HOME, the user's passwd entry and last the
 * current folder. The helpers return an empty path for nothing usable, which sends
 * DefaultPrefsPath on to the next source. No folder is created or checked here.
 */
#include "engine/prefs/PrefsPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::prefs {
namespace {

constexpr const char* APP_FOLDER = "flankfist";
constexpr const char* FILE_NAME = "prefs.txt";

std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFromPasswd() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return {};
    }
    // pw_dir points into buffer, so the path has to copy it before this function returns.
    return found->pw_dir;
}

}  // namespace

std::filesystem::path DefaultPrefsPath() {
    if (auto data = AbsoluteFromEnv("XDG_DATA_HOME"); !data.empty()) return data / APP_FOLDER / FILE_NAME;
    // A relative HOME counts as none too, and the passwd entry is asked instead.
    auto home = AbsoluteFromEnv("HOME");
    if (home.empty()) home = HomeFromPasswd();
    if (!home.empty()) return home / ".local" / "share" / APP_FOLDER / FILE_NAME;
    engine::log::Warning(std::string("no home folder found; keeping preferences in ./") + APP_FOLDER + "-" + FILE_NAME);
    return std::filesystem::path(std::string(APP_FOLDER) + "-" + FILE_NAME);
}

}  // namespace engine::prefs
