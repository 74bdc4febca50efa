#pragma once

#include <filesystem>

namespace engine::prefs {

// Where the game keeps its preferences when no file is given on the command line:
// $XDG_DATA_HOME/flankfist/prefs.txt, else ~/.local/share/flankfist/prefs.txt. A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask. With no home folder at all the file sits in
// the current folder (and a warning says so).
std::filesystem::path DefaultPrefsPath();

}  // namespace engine::prefs
