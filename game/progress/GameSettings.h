#pragma once

namespace flankfist {

// The desktop's own options, kept in the preferences store beside the progress under keys of their
// own ("Settings.…"), never under the progress keys. The sound and vibration switches stay the
// progress's ("GameSound", "GameShake"): the volumes here say how loud, the switch whether at all,
// and the settings screen keeps them in step (both volumes at 0 is the switch off).
//
// Load reads the values once at start-up; a value that is missing falls back to its default
// silently, one that is out of range or of the wrong type falls back with one warning naming the
// key. Save writes them to the store and the store to its file (one atomic write); the progress
// in the file is left as it was last saved. Main thread only.
struct GameSettings {
    static constexpr const char* KEY_MUSIC_VOLUME = "Settings.MusicVolume";      // float 0…1
    static constexpr const char* KEY_EFFECTS_VOLUME = "Settings.EffectsVolume";  // float 0…1
    static constexpr const char* KEY_FULLSCREEN = "Settings.Fullscreen";         // int 0 or 1
    // Where the window kept its mode before the settings had one: read when KEY_FULLSCREEN is not
    // there yet, and removed by the next Save.
    static constexpr const char* OLD_KEY_FULLSCREEN = "flankfist.window.fullscreen";

    static constexpr float DEFAULT_MUSIC_VOLUME = 0.4f;
    static constexpr float DEFAULT_EFFECTS_VOLUME = 1.0f;

    static inline float musicVolume = DEFAULT_MUSIC_VOLUME;
    static inline float effectsVolume = DEFAULT_EFFECTS_VOLUME;

    // Also sets the window mode (engine/core/DisplayMode.h), which Save writes as it is then.
    static void Load();
    // False when the store could not be written (logged by the store).
    static bool Save();
};

}  // namespace flankfist
