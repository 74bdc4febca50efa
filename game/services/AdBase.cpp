/*
 * Supplies default adapter operations that write a trace line in debug mode and otherwise do
 * nothing. Adapters override what their network supports, and a call they leave alone ends here
 * harmlessly for AdManager. Message strings are built only inside the `_isDebug` test.
 */
#include "game/services/AdBase.h"

#include "game/services/AdDiagnostic.h"

namespace flankfist::Quenbrook {

AdBase::~AdBase() = default;

// The callback is not invoked here; an adapter that overrides Init has to report the result
// itself. Only fixed text is logged, keeping the credentials in the arguments out of the log.
void AdBase::Init(const AdArgs&, std::function<void(bool, const std::string&)>) {
    if (_isDebug) AdDiagnostic("Sdk 初始化");
}

void AdBase::LoadBanner(const std::string& id) {
    if (_isDebug) AdDiagnostic("LoadBanner-----------------------:" + LoggedId(id));
}

void AdBase::LoadInterstitial(const std::string& id) {
    if (_isDebug) AdDiagnostic("LoadInterstitial-----------------------:" + LoggedId(id));
}

void AdBase::LoadVideo(const std::string& id) {
    if (_isDebug) AdDiagnostic("LoadVideo-----------------------:" + LoggedId(id));
}

void AdBase::ShowBanner(const std::string& id, const std::string& scene) {
    if (_isDebug) AdDiagnostic("ShowBanner---------------------------:" + LoggedId(id) + "@@" + scene);
}

void AdBase::ShowInterstitial(const std::string& id, const std::string& scene) {
    if (_isDebug) AdDiagnostic("ShowInterstitial---------------------------:" + LoggedId(id) + "@@" + scene);
}

void AdBase::ShowVideo(const std::string& id, const std::string& scene) {
    if (_isDebug) AdDiagnostic("ShowVideo---------------------------:" + LoggedId(id) + "@@" + scene);
}

void AdBase::SetDebug(bool isDebug) { _isDebug = isDebug; }

bool AdBase::IsLoad(const std::string&) { return false; }

}  // namespace flankfist::Quenbrook
