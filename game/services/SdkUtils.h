#pragma once

#include <string>
#include <vector>

#include "engine/native/NativeValue.h"
#include "game/services/EventParams.h"
#include "game/services/ShareType.h"
#include "game/base/Singleton.h"

namespace flankfist {

// The game's door to the app's own side: Java methods of the host activity (which also carries
// the SDK switches set when the app was built) and static methods of the bridge class. Every
// call goes through engine::native; a call that fails (no host, a missing method, a Java
// exception) is logged and answers the kind's empty value (false, "", no array). Main thread.
class SdkUtils : public Singleton<SdkUtils> {
public:
    static inline const std::string BRIDGE_CLASS = "com.tessaly.orbet.CommonCoreUtil";
    static inline const std::string SHARE_TEXT = "Tap to play!!";

    std::vector<std::string> GetAdParam();
    bool GetAdTest();
    bool GetAdDebug();
    bool GetUmTest();
    bool GetUmDebug();
    bool IsABTestKey(const std::string& key, const std::string& value);
    std::string GetABTestKey(const std::string& key);
    // The advertising id; a non-empty answer is kept and answered again without asking.
    std::string GetGaID();
    std::string GetVersion();
    std::string GetVersionCode();
    std::string GetPackName();
    void CloseGame();
    void AdjustTrackEvent(const std::string& eventName);
    void AdjustTrackEventParam(const std::string& eventName, const EventParams& dic);

    std::string GetBuildBrand();
    float GetMemory();
    // Records what the share is for (CallbackHandler matches the answer to it) and starts it.
    void ShareFaceBook(const std::string& url, ShareType type);
    void ShareMessenger(const std::string& title, const std::string& context, const std::string& param,
                        const std::string& url);

    // Flag 0: the device's plain vibration; any other flag: nothing.
    void Shake(int shakeFlag);
    void GoToAppStoreReview() {}
    void CheckUpdateVersionUtil() {}
    // The static field `className` of the class `package` + "." + `className`; the caller owns it.
    engine::native::ObjectHandle GetAndroidClass(const std::string& package, const std::string& className);

    // A method of the host activity, looked up afresh for the call (the activity may have been
    // replaced since the last one); the activity's handle is released afterwards.
    static engine::native::Answer CallActivity(const std::string& method, const engine::native::Args& args,
                                               engine::native::Kind answer);

    // Forgets the cached advertising id (tests, and a new game session).
    void Reset() { _gaidTemp.clear(); }

private:
    friend class Singleton<SdkUtils>;
    SdkUtils() = default;

    std::vector<std::string> GetAdParamAndroid();
    bool GetAdTestAndroid();
    bool GetIsAdDebug();
    bool GetUmTestAndroid();
    bool GetUmDebugAndroid();
    bool IsABTestAndroid(const std::string& key, const std::string& value);
    std::string GetABTestAndroid(const std::string& key);

    static engine::native::Answer CallBridge(const std::string& method, const engine::native::Args& args,
                                             engine::native::Kind answer);

    std::string _gaidTemp;
};

}  // namespace flankfist
