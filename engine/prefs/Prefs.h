#pragma once

#include <filesystem>

#include "engine/prefs/PrefsStore.h"

// The one preferences store of the running game. The executable opens it at start-up (the file
// from the command line, or DefaultPrefsPath()); the game reaches it through Store(). Until Open
// is called, Store() is an empty store backed by no file, whose Save refuses. Main thread only.
namespace engine::prefs {

// Makes `file` the process's store and loads it (see PrefsStore::Load). The previous store is
// dropped without saving.
LoadResult Open(const std::filesystem::path& file);

// Makes an empty in-memory store the process's store (see PrefsStore::InMemory).
void OpenInMemory();

PrefsStore& Store();

}  // namespace engine::prefs
