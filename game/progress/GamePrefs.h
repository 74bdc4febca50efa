#pragma once

#include "game/progress/IPlayerPrefs.h"

namespace flankfist {

// IPlayerPrefs over the process's preferences store (engine::prefs::Store()). Holds no state of
// its own. Booleans are stored as the ints 1 and 0 and read as true only for exactly 1. A list is
// stored as one int per element under key + index ("Key0", "Key1", ...) and its length under
// key + "Count".
class GamePrefs final : public IPlayerPrefs {
public:
    int GetInt(const std::string& key, int defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    // Reads the length with `defaultValue` as its default, then each element with `defaultValue`
    // as default: an absent list reads as `defaultValue` copies of `defaultValue`. A negative
    // stored length reads as an empty list.
    std::vector<int> GetListInt(const std::string& key, int defaultValue) override;

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetListInt(const std::string& key, const std::vector<int>& value) override;
};

}  // namespace flankfist
