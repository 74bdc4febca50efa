#pragma once

#include <string_view>

// What the engine itself knows of the device's side: the names of its player activity and of the
// platform's version record, and the plain vibration the player offers. The JNI host answers for
// these names; the desktop host stands in for them (see DesktopNativeHost).
namespace engine::native {

// The engine's player activity class; its static field CURRENT_ACTIVITY_FIELD holds the running
// activity, which is also the app's own activity with the app's Java methods.
inline constexpr std::string_view PLAYER_CLASS = "org.flankfist.engine.PlayerActivity";
inline constexpr std::string_view CURRENT_ACTIVITY_FIELD = "currentActivity";

// The platform's version record; its static int field SDK_INT_FIELD is the device's API level.
inline constexpr std::string_view BUILD_VERSION_CLASS = "android.os.Build$VERSION";
inline constexpr std::string_view SDK_INT_FIELD = "SDK_INT";

// The player's static "vibrate" method: a vibration of the platform's default length. Returns
// whether the host took the call; a refusal is logged.
bool VibrateDevice();

}  // namespace engine::native
