#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFile.h"

namespace engine::prefs {

enum class LoadStatus {
    Loaded,      // the file was read
    Missing,     // no file yet (a fresh install): the store starts empty
    MovedAside,  // the file could not be read; it was renamed (see movedTo) and the store starts empty
    Blocked,     // the file could not be read nor moved aside: the store starts empty and refuses to
                 // save, so the only copy of the player's progress is never overwritten
    Unreadable,  // the system refused to open or read the file (permissions, an I/O error): nothing
                 // was moved or changed, the store refuses to save, and the game must not start
                 // over the player's progress; `problem` names the file and the system's reason
};

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::filesystem::path movedTo;  // set for MovedAside
    std::string problem;            // why the file could not be read (MovedAside, Blocked, Unreadable)
    int staleTemporaries = 0;       // temporary files of killed saves removed beside the file
};

// A key-value store of int, float and string values backed by one file. Each key holds one value
// of one type; setting a value of another type replaces it, and reading a key with a getter of
// another type gives the default. Setters change memory only; Save writes the whole store
// atomically (see AtomicFile.h). Main thread only.
class PrefsStore {
public:
    // A store that is not backed by any file: Save refuses (and says so).
    PrefsStore() = default;
    // A store for `file`; call Load to read it.
    explicit PrefsStore(std::filesystem::path file);
    // A store that lives in memory only, for a run whose progress nobody keeps (a simulated run):
    // it starts empty and Save succeeds without writing anywhere.
    static PrefsStore InMemory();

    // Replaces the values in memory with the file's. Never throws. First removes the temporary
    // files that saves killed mid-write left beside the file (RemoveStaleTemporaries). A file whose
    // contents cannot be understood is moved aside under a name with a timestamp, with a warning
    // in the log; one the system will not let us read is left alone (Unreadable).
    LoadResult Load();
    // False, with an error in the log, when the file could not be written; the values in memory
    // are kept either way, and LastSaveError() says why.
    bool Save();
    // Why the latest Save failed; empty when it succeeded or none was tried.
    const std::string& LastSaveError() const { return _lastSaveError; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0F) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::filesystem::path& File() const { return _file; }

private:
    void Set(std::string_view key, PrefsValue value);
    LoadResult Read();
    LoadResult MoveAside(const std::string& problem);
    LoadResult Refuse(const std::string& reason);

    std::filesystem::path _file;
    PrefsMap _values;
    bool _saveBlocked = false;
    bool _inMemory = false;
    std::string _lastSaveError;
};

}  // namespace engine::prefs
