/*
 * Reads the volumes and the window mode from the preferences store, checking each value, and
 * writes them back. The volumes live in GameSettings' own fields, while the window mode is held by
 * engine::display, so Load hands it over and Save asks for it. The two readers tell a missing key,
 * which falls back silently, from a bad value, which is logged through FallBack.
 */
#include "game/progress/GameSettings.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/DisplayMode.h"
#include "engine/prefs/Prefs.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

void FallBack(const char* key, const std::string& why, const std::string& fallback) {
    MrgLog::LogWarning("settings: ", key, " ", why, "; using ", fallback);
}

float ReadVolume(const char* key, float fallback) {
    const auto& store = engine::prefs::Store();
    if (!store.HasKey(key)) return fallback;
    // NaN marks a value that cannot be read as a float, since no valid volume equals it.
    const float value = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    // Has to come before the range test: comparisons with NaN are false, so NaN would otherwise be
    // returned as a volume.
    if (std::isnan(value)) {
        FallBack(key, "is not a number", std::to_string(fallback));
    } else if (value < 0.0f || value > 1.0f) {
        FallBack(key, "is " + std::to_string(value) + ", not 0 to 1", std::to_string(fallback));
    } else {
        return value;
    }
    return fallback;
}

bool ReadSwitch(const char* key, bool fallback) {
    const auto& store = engine::prefs::Store();
    if (!store.HasKey(key)) return fallback;
    constexpr int WRONG_TYPE = std::numeric_limits<int>::min();
    const int value = store.GetInt(key, WRONG_TYPE);
    // Only 0 and 1 count; a stored 2 is reported and gives the fallback rather than true.
    if (value == 0 || value == 1) return value == 1;
    FallBack(key, value == WRONG_TYPE ? "is not a whole number" : "is " + std::to_string(value) + ", not 0 or 1",
             fallback ? "1" : "0");
    return fallback;
}

}  // namespace

void GameSettings::Load() {
    musicVolume = ReadVolume(KEY_MUSIC_VOLUME, DEFAULT_MUSIC_VOLUME);
    effectsVolume = ReadVolume(KEY_EFFECTS_VOLUME, DEFAULT_EFFECTS_VOLUME);
    const auto& store = engine::prefs::Store();
    // The old key is used only when it alone exists. With neither present the new key is chosen,
    // and ReadSwitch silently gives windowed mode.
    const char* modeKey = store.HasKey(KEY_FULLSCREEN) || !store.HasKey(OLD_KEY_FULLSCREEN) ? KEY_FULLSCREEN : OLD_KEY_FULLSCREEN;
    engine::display::SetFullscreen(ReadSwitch(modeKey, false));
}

bool GameSettings::Save() {
    auto& store = engine::prefs::Store();
    store.SetFloat(KEY_MUSIC_VOLUME, musicVolume);
    store.SetFloat(KEY_EFFECTS_VOLUME, effectsVolume);
    store.SetInt(KEY_FULLSCREEN, engine::display::IsFullscreen() ? 1 : 0);
    // The mode has just been written under the new key, so dropping the old one loses nothing.
    store.DeleteKey(OLD_KEY_FULLSCREEN);
    return store.Save();
}

}  // namespace flankfist
