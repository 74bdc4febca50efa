#pragma once

#include <filesystem>

namespace flankfist {

// The player's key bindings, kept in "bindings.txt" beside the preferences file (format and
// refusals: engine/prefs/BindingsFile.h). Load reads them into the current world's input at
// start-up, logging one warning per refused line (and where a damaged file was kept); Save writes
// the current ones atomically. Without a preferences file (tests that open none) there is no
// bindings file either: Load keeps the defaults and Save refuses. Main thread only.
struct PlayerBindings {
    static std::filesystem::path Path();
    static void Load();
    // False when the file could not be written (logged), or when it was there but unreadable at
    // start-up and so is left alone.
    static bool Save();
};

}  // namespace flankfist
