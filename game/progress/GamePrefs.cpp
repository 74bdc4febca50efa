/*
 * Maps the typed preference calls onto the process's store, building booleans and lists out of
 * plain ints. Every call fetches the store anew, so no value is cached here.
 */
#include "game/progress/GamePrefs.h"

#include "engine/prefs/Prefs.h"

namespace flankfist {
namespace {

const std::string COUNT_SUFFIX = "Count";

}  // namespace

int GamePrefs::GetInt(const std::string& key, int defaultValue) {
    return engine::prefs::Store().GetInt(key, defaultValue);
}

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
    return engine::prefs::Store().GetFloat(key, defaultValue);
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::prefs::Store().GetString(key, defaultValue);
}

std::vector<int> GamePrefs::GetListInt(const std::string& key, int defaultValue) {
    // The default serves as length too: with nothing stored, a default of 2 gives {2, 2} and a
    // default of 0 gives an empty list.
    const int count = GetInt(key + COUNT_SUFFIX, defaultValue);
    std::vector<int> list;
    for (int i = 0; i < count; ++i) list.push_back(GetInt(key + std::to_string(i), defaultValue));
    return list;
}

void GamePrefs::SetInt(const std::string& key, int value) { engine::prefs::Store().SetInt(key, value); }

void GamePrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

void GamePrefs::SetFloat(const std::string& key, float value) { engine::prefs::Store().SetFloat(key, value); }

void GamePrefs::SetString(const std::string& key, const std::string& value) {
    engine::prefs::Store().SetString(key, value);
}

void GamePrefs::SetListInt(const std::string& key, const std::vector<int>& value) {
    // Elements of a longer earlier list stay in the store, hidden by the new length: saving {5}
    // over {7, 8} leaves "Key1" at 8 but sets "KeyCount" to 1.
    for (std::size_t i = 0; i < value.size(); ++i) SetInt(key + std::to_string(i), value[i]);
    SetInt(key + COUNT_SUFFIX, static_cast<int>(value.size()));
}

}  // namespace flankfist
