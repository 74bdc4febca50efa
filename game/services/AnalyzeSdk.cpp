/*
 * Guards the two analytics senders and passes event calls on to them. Init creates both; the event
 * methods check test mode and their sender at the time of the call, so turning IsTestUm on later
 * silences them too. Reset drops the senders, after which Init can make new ones.
 */
#include "game/services/AnalyzeSdk.h"

#include "game/services/SdkUtils.h"

namespace flankfist {

void AnalyzeSdk::Init() {
    if (IsTestUm) return;
    // IsDebugUm is read here, so it has to be set before Init to reach the new senders.
    _umSdk = std::make_unique<UmSdk>(IsDebugUm);
    _fireBaseSdk = std::make_unique<FireBaseSdk>(IsDebugUm);
    _splitChar = '@';
}

// A call before Init finds no sender and does nothing, as in test mode.
void AnalyzeSdk::OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) {
    if (IsTestUm || !_umSdk) return;
    _umSdk->OnEvent(eventID, args, _splitChar);
}

void AnalyzeSdk::FireBaseOnEvent(const std::string& eventName, const EventParams& dic) {
    if (IsTestUm || !_fireBaseSdk) return;
    _fireBaseSdk->OnEvent(eventName, dic);
}

void AnalyzeSdk::OnEvent(const std::string& eventID) {
    if (!IsTestUm && _umSdk) _umSdk->OnEvent(eventID);
}

void AnalyzeSdk::OnEventByLabel(const std::string& eventID, const std::string& label) {
    if (!IsTestUm && _umSdk) _umSdk->OnEvent(eventID, label);
}

void AnalyzeSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) {
    if (!IsTestUm && _umSdk) _umSdk->OnEventValue(eventID, args, _splitChar, value);
}

void AnalyzeSdk::StartLevel(const std::string& levelID) {
    if (!IsTestUm && _umSdk) _umSdk->StartLevel(levelID);
}

void AnalyzeSdk::FinishLevel(const std::string& levelID) {
    if (!IsTestUm && _umSdk) _umSdk->FinishLevel(levelID);
}

void AnalyzeSdk::FailLevel(const std::string& levelID) {
    if (!IsTestUm && _umSdk) _umSdk->FailLevel(levelID);
}

// Needs no sender, so outside test mode it asks for the key even before Init.
std::string AnalyzeSdk::GetABTestKey(const std::string& key) {
    if (IsTestUm) return "1";
    return SdkUtils::Instance().GetABTestKey(key);
}

// Clears the flags as well, so test mode has to be chosen again before the next Init.
void AnalyzeSdk::Reset() {
    IsTestUm = false;
    IsDebugUm = false;
    _umSdk.reset();
    _fireBaseSdk.reset();
    _splitChar = '\0';
}

}  // namespace flankfist
