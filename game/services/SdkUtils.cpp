/*
 * Wraps calls to the host activity and to a static bridge class as plain typed functions. A
 * typical wrapper names a method and the kind of answer it expects, CallActivity or CallBridge
 * makes the call, and ValueOf unwraps the answer. The advertising id is cached between calls. A
 * Facebook share also writes to CallbackHandler's static fields before it starts.
 */
#include "game/services/SdkUtils.h"

#include "engine/native/Device.h"
#include "engine/native/INativeHost.h"
#include "game/services/CallbackHandler.h"
#include "game/base/MrgLog.h"

namespace flankfist {

namespace native = engine::native;

namespace {

// Gives the answer's value, or T{} when the call failed or the answer holds no T; only a failed
// call is logged. Callers therefore cannot tell a failure from a genuine false, 0 or "". Methods
// without a result pass std::monostate, which still gets their failures logged. T has to suit the
// Kind requested in the call, such as bool with Kind::Bool.
template <class T>
T ValueOf(const native::Answer& answer, const std::string& what) {
    if (!answer.ok()) {
        MrgLog::LogError("SdkUtils: ", what, " failed: ", answer.error);
        return T{};
    }
    const T* value = answer.Get<T>();
    return value != nullptr ? *value : T{};
}

// Keys and Values walk the same unchanged container, so their results line up by index: an entry
// a=1 followed by b=2 gives [a, b] and [1, 2].
std::vector<std::string> Keys(const EventParams& dic) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dic) keys.push_back(key);
    return keys;
}

std::vector<std::string> Values(const EventParams& dic) {
    std::vector<std::string> values;
    for (const auto& [key, value] : dic) values.push_back(value);
    return values;
}

}  // namespace

native::Answer SdkUtils::CallActivity(const std::string& method, const native::Args& args, native::Kind answer) {
    const native::Answer activity =
        native::GetStatic(native::PLAYER_CLASS, native::CURRENT_ACTIVITY_FIELD, native::Kind::Object);
    // Failures to reach the activity are returned as failed answers, so ValueOf logs them in the
    // same way as a failed call.
    if (!activity.ok()) return native::Answer::Failed("no host activity: " + activity.error);
    const native::ObjectHandle handle = *activity.Get<native::ObjectHandle>();
    if (!handle.valid()) return native::Answer::Failed("no host activity");
    native::Answer result = native::Call(native::Target::Object(handle), method, args, answer);
    // Released only after the call, which still needs the handle as its target. The early returns
    // above leave before there is a valid handle to give back.
    native::Release(handle);
    return result;
}

native::Answer SdkUtils::CallBridge(const std::string& method, const native::Args& args, native::Kind answer) {
    return native::Call(native::Target::Class(BRIDGE_CLASS), method, args, answer);
}

// These public getters only forward; the Java method names and answer kinds sit in the private
// functions below, so a renamed Java method is changed there.
std::vector<std::string> SdkUtils::GetAdParam() { return GetAdParamAndroid(); }
bool SdkUtils::GetAdTest() { return GetAdTestAndroid(); }
bool SdkUtils::GetAdDebug() { return GetIsAdDebug(); }
bool SdkUtils::GetUmTest() { return GetUmTestAndroid(); }
bool SdkUtils::GetUmDebug() { return GetUmDebugAndroid(); }
bool SdkUtils::IsABTestKey(const std::string& key, const std::string& value) { return IsABTestAndroid(key, value); }
std::string SdkUtils::GetABTestKey(const std::string& key) { return GetABTestAndroid(key); }

std::vector<std::string> SdkUtils::GetAdParamAndroid() {
    return ValueOf<std::vector<std::string>>(CallActivity("getAdParam", {}, native::Kind::StringArray), "getAdParam");
}
bool SdkUtils::GetAdTestAndroid() {
    return ValueOf<bool>(CallActivity("getIsAdTest", {}, native::Kind::Bool), "getIsAdTest");
}
bool SdkUtils::GetIsAdDebug() {
    return ValueOf<bool>(CallActivity("getIsAdDebug", {}, native::Kind::Bool), "getIsAdDebug");
}
bool SdkUtils::GetUmTestAndroid() {
    return ValueOf<bool>(CallActivity("getIsUmTest", {}, native::Kind::Bool), "getIsUmTest");
}
bool SdkUtils::GetUmDebugAndroid() {
    return ValueOf<bool>(CallActivity("getIsUmDebug", {}, native::Kind::Bool), "getIsUmDebug");
}
bool SdkUtils::IsABTestAndroid(const std::string& key, const std::string& value) {
    return ValueOf<bool>(CallActivity("isABTestKey", {key, value}, native::Kind::Bool), "isABTestKey");
}
std::string SdkUtils::GetABTestAndroid(const std::string& key) {
    return ValueOf<std::string>(CallActivity("getABTestValue", {key}, native::Kind::String), "getABTestValue");
}

std::string SdkUtils::GetGaID() {
    // Only a non-empty id ends the search here. After a failed or empty answer the field stays
    // empty, so the next call asks the activity again.
    if (!_gaidTemp.empty()) return _gaidTemp;
    _gaidTemp = ValueOf<std::string>(CallActivity("getGoogleAdsID", {}, native::Kind::String), "getGoogleAdsID");
    return _gaidTemp;
}

std::string SdkUtils::GetVersion() {
    return ValueOf<std::string>(CallActivity("getVersion", {}, native::Kind::String), "getVersion");
}
std::string SdkUtils::GetVersionCode() {
    return ValueOf<std::string>(CallActivity("getBuildId", {}, native::Kind::String), "getBuildId");
}
std::string SdkUtils::GetPackName() {
    return ValueOf<std::string>(CallActivity("getPackName", {}, native::Kind::String), "getPackName");
}

void SdkUtils::CloseGame() { ValueOf<std::monostate>(CallActivity("closeGame", {}, native::Kind::None), "closeGame"); }

void SdkUtils::AdjustTrackEvent(const std::string& eventName) {
    ValueOf<std::monostate>(CallActivity("adjustEvent", {eventName}, native::Kind::None), "adjustEvent");
}

void SdkUtils::AdjustTrackEventParam(const std::string& eventName, const EventParams& dic) {
    // The parameters cross to Java as two parallel arrays, matched by index.
    ValueOf<std::monostate>(CallActivity("adjustEventParam", {eventName, Keys(dic), Values(dic)}, native::Kind::None),
                            "adjustEventParam");
}

std::string SdkUtils::GetBuildBrand() {
    return ValueOf<std::string>(CallBridge("GetBuildBrand", {}, native::Kind::String), "GetBuildBrand");
}

float SdkUtils::GetMemory() { return ValueOf<float>(CallBridge("getMemory", {}, native::Kind::Float), "getMemory"); }

void SdkUtils::ShareFaceBook(const std::string& url, ShareType type) {
    // Set before the share starts, so that the type is already in place when the outcome arrives.
    CallbackHandler::CurShareType = type;
    // Adds a name only for a type that has none yet; an existing entry is left as it is.
    if (CallbackHandler::ShareDic.count(type) == 0) CallbackHandler::ShareDic[type] = ShareTypeName(type);
    ValueOf<std::monostate>(CallBridge("startShareFB", {SHARE_TEXT, url}, native::Kind::None), "startShareFB");
}

void SdkUtils::ShareMessenger(const std::string& title, const std::string& context, const std::string& param,
                              const std::string& url) {
    ValueOf<std::monostate>(CallBridge("startShareMessenger", {title, context, param, url}, native::Kind::None),
                            "startShareMessenger");
}

void SdkUtils::Shake(int shakeFlag) {
    if (shakeFlag == 0) native::VibrateDevice();
}

native::ObjectHandle SdkUtils::GetAndroidClass(const std::string& package, const std::string& className) {
    // The class name serves twice: package "a.b" with class "C" reads the static field "C" of
    // class "a.b.C". A failed lookup is logged and gives a default-constructed handle.
    return ValueOf<native::ObjectHandle>(
        native::GetStatic(package + "." + className, className, native::Kind::Object), "GetAndroidClass");
}

}  // namespace flankfist
