/*
 * Holds typed values in a map in memory and carries them to and from one file. Load empties the
 * map, then Read fills it or hands over to Refuse or MoveAside, which set _saveBlocked when an
 * unreadable file is still in place; Save obeys that flag, and the next Load resets it. Getters,
 * setters and DeleteKey work on the map alone. Load an existing file before the first Save, since
 * a store that has not been loaded is not blocked and would write over it.
 */
#include "engine/prefs/PrefsStore.h"

#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FileAside.h"

namespace engine::prefs {

PrefsStore::PrefsStore(std::filesystem::path file) : _file(std::move(file)) {}

PrefsStore PrefsStore::InMemory() {
    PrefsStore store;
    store._inMemory = true;
    return store;
}

LoadResult PrefsStore::Load() {
    _values.clear();
    _saveBlocked = false;
    if (_file.empty()) return {};

    const int stale = RemoveStaleTemporaries(_file);
    if (stale > 0) {
        engine::log::Info("removed " + std::to_string(stale) + " temporary files of interrupted saves beside " +
                          _file.string());
    }
    LoadResult result = Read();
    result.staleTemporaries = stale;
    return result;
}

LoadResult PrefsStore::Read() {
    std::error_code ec;
    const auto type = std::filesystem::status(_file, ec).type();
    // Tested before ec because looking up a missing file can set ec as well; the other way round a
    // fresh install would be refused and could not save.
    if (type == std::filesystem::file_type::not_found) return {};
    if (ec) return Refuse(ec.message());
    if (type != std::filesystem::file_type::regular) return MoveAside("it is not a regular file");

    std::string text;
    std::string problem;
    // A failed read says nothing about the contents, so the file stays put; text that was read but
    // does not parse is moved aside.
    if (!ReadWholeFile(_file, text, problem)) return Refuse(problem);
    auto parsed = ParsePrefs(text, problem);
    if (!parsed) return MoveAside(problem);
    _values = std::move(*parsed);
    return {LoadStatus::Loaded, {}, {}};
}

LoadResult PrefsStore::Refuse(const std::string& reason) {
    _saveBlocked = true;
    const std::string problem = "cannot read the saved progress " + _file.string() + ": " + reason +
                                "; nothing was changed (make the file readable, or move it away to start afresh)";
    engine::log::Error(problem);
    return {LoadStatus::Unreadable, {}, problem};
}

LoadResult PrefsStore::MoveAside(const std::string& problem) {
    std::string error;
    // The prefs:: prefix is needed: inside the class the plain name finds this one-argument member
    // instead of the free function.
    const std::optional<std::filesystem::path> moved = prefs::MoveAside(_file, error);
    if (!moved) {
        _saveBlocked = true;
        engine::log::Error("preferences file " + _file.string() + " cannot be read (" + problem +
                           ") nor moved aside (" + error +
                           "); starting from defaults and NOT saving, so the file is left as it is");
        return {LoadStatus::Blocked, {}, problem};
    }
    engine::log::Warning("preferences file " + _file.string() + " cannot be read (" + problem + "); kept as " +
                         moved->string() + "; starting from defaults");
    // _saveBlocked stays false: the old file has a new name, so the next Save can write a fresh
    // one.
    return {LoadStatus::MovedAside, *moved, problem};
}

bool PrefsStore::Save() {
    _lastSaveError.clear();
    // Comes before the empty path test, since an in-memory store has no path either and would
    // otherwise fail to save.
    if (_inMemory) return true;
    if (_file.empty()) {
        engine::log::Warning("preferences are not backed by a file; nothing saved");
        return false;
    }
    if (_saveBlocked) {
        _lastSaveError = "not saving preferences over " + _file.string() + ": it could not be read or moved aside";
        engine::log::Error(_lastSaveError);
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(_file, SerializePrefs(_values), error)) {
        _lastSaveError = "saving preferences failed: " + error;
        engine::log::Error(_lastSaveError);
        return false;
    }
    return true;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // get_if gives null for another type and nothing is converted: after SetFloat with 3.0, GetInt
    // returns the default, not 3.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it != _values.end()) {
        if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    if (const auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    // Saved, such a key would make the whole file unreadable on the next start.
    if (key.find('\0') != std::string_view::npos) {
        engine::log::Error("preferences: a key holding a NUL byte is not stored");
        return;
    }
    // Looking up by view first means a string for the key is made only when the key is new. An
    // existing entry takes the new value and its type.
    if (const auto it = _values.find(key); it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine::prefs
