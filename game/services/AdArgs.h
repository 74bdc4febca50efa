#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/AdEventListen.h"

namespace flankfist::Quenbrook {

// The configuration AdManager hands the adapter. The four ids are credentials (build settings):
// they are passed on, never logged. A kind's placement list is empty (nullopt) until that kind is
// initialised; its event bundle is then the bundle of the kind's action. The bundles are filled on
// the main thread before the adapter is created and only read afterwards, also from the
// network's thread.
struct AdArgs {
    std::string Appkey;
    std::string Appsecret;
    std::string Appchannel;
    std::string UMKey;
    std::optional<std::vector<std::string>> BannerIDs;
    std::optional<std::vector<std::string>> InterstitialIDs;
    std::optional<std::vector<std::string>> VideoIDs;
    std::shared_ptr<AdEventListen> BannerEvent = std::make_shared<AdEventListen>();
    std::shared_ptr<AdEventListen> InterstitialEvent = std::make_shared<AdEventListen>();
    std::shared_ptr<AdEventListen> VideoEvent = std::make_shared<AdEventListen>();
};

}  // namespace flankfist::Quenbrook
