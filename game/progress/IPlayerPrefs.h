#pragma once

#include <string>
#include <vector>

namespace flankfist {

// The game's view of the preferences store: typed values under text keys, with a default for
// keys that are absent. Main thread only.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual std::vector<int> GetListInt(const std::string& key, int defaultValue) = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetListInt(const std::string& key, const std::vector<int>& value) = 0;
};

}  // namespace flankfist
