#include "engine/prefs/PrefsStore.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine::prefs {
namespace {

// Local time, because the player (or whoever helps them) looks for the file by date.
std::string TimestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot open it for reading";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        problem = "reading failed";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : _file(std::move(file)) {}

LoadResult PrefsStore::Load() {
    _values.clear();
    _saveBlocked = false;
    if (_file.empty()) return {};

    std::error_code ec;
    const auto type = std::filesystem::status(_file, ec).type();
    if (type == std::filesystem::file_type::not_found) return {};
    if (ec) return MoveAside("cannot inspect it: " + ec.message());
    if (type != std::filesystem::file_type::regular) return MoveAside("it is not a regular file");

    std::string text;
    std::string problem;
    if (!ReadWholeFile(_file, text, problem)) return MoveAside(problem);
    auto parsed = ParsePrefs(text, problem);
    if (!parsed) return MoveAside(problem);
    _values = std::move(*parsed);
    return {LoadStatus::Loaded, {}, {}};
}

LoadResult PrefsStore::MoveAside(const std::string& problem) {
    const std::string base = _file.string() + ".corrupt-" + TimestampNow();
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(_file, target, ec);
    if (ec) {
        _saveBlocked = true;
        engine::log::Error("preferences file " + _file.string() + " cannot be read (" + problem +
                           ") nor moved aside (" + ec.message() +
                           "); starting from defaults and NOT saving, so the file is left as it is");
        return {LoadStatus::Blocked, {}, problem};
    }
    engine::log::Warning("preferences file " + _file.string() + " cannot be read (" + problem + "); kept as " +
                         target.string() + "; starting from defaults");
    return {LoadStatus::MovedAside, target, problem};
}

bool PrefsStore::Save() {
    if (_file.empty()) {
        engine::log::Warning("preferences are not backed by a file; nothing saved");
        return false;
    }
    if (_saveBlocked) {
        engine::log::Error("not saving preferences over " + _file.string() + ": it could not be read or moved aside");
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(_file, SerializePrefs(_values), error)) {
        engine::log::Error("saving preferences failed: " + error);
        return false;
    }
    return true;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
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
    if (const auto it = _values.find(key); it != _values.end()) {
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine::prefs
