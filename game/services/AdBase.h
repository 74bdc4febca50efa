#pragma once

#include <functional>
#include <string>

#include "game/services/AdArgs.h"

namespace flankfist::Quenbrook {

// One ad network behind AdManager. The base only writes diagnostic lines, and only while
// `_isDebug` is set; IsLoad answers false. Main thread.
class AdBase {
public:
    virtual ~AdBase();

    // Keeps what it needs of `args`; `callback` hears (success, message) once initialisation has
    // finished, possibly later and from the network's thread.
    virtual void Init(const AdArgs& args, std::function<void(bool, const std::string&)> callback);
    virtual void LoadBanner(const std::string& id);
    virtual void LoadInterstitial(const std::string& id);
    virtual void LoadVideo(const std::string& id);
    virtual void ShowBanner(const std::string& id, const std::string& scene);
    virtual void ShowInterstitial(const std::string& id, const std::string& scene);
    virtual void ShowVideo(const std::string& id, const std::string& scene);
    virtual void SetDebug(bool isDebug);
    virtual bool IsLoad(const std::string& id);

    bool debug() const { return _isDebug; }

protected:
    AdBase() = default;

    bool _isDebug = false;
};

}  // namespace flankfist::Quenbrook
