#pragma once

namespace flankfist {

// Names of the notifications the screens' mediators hear. Every value equals its constant's
// name ("BG_VIEW_MVOE" is spelled so on purpose: senders and receivers share this constant).
// Bodies: BATTLE_VIEW_COUNT and BATTLE_VIEW_MAXCOUNT an int, BG_VIEW_MVOE and BG_VIEW_SCALE a
// float, RESULT_VIEW_INIT a bool, TIP_VIEW_SHOW and AD_VIDEO_ONLOAD_NOTICE a std::string or
// nothing; the others nothing.
struct Mediators {
    static constexpr const char* AD_VIDEO_ONLOAD_NOTICE = "AD_VIDEO_ONLOAD_NOTICE";
    static constexpr const char* MAIN_VIEW_INIT = "MAIN_VIEW_INIT";
    static constexpr const char* MAIN_VIEW_REFRESHTXT = "MAIN_VIEW_REFRESHTXT";
    static constexpr const char* BATTLE_VIEW_INIT = "BATTLE_VIEW_INIT";
    static constexpr const char* BATTLE_VIEW_COUNT = "BATTLE_VIEW_COUNT";
    static constexpr const char* BATTLE_VIEW_MAXCOUNT = "BATTLE_VIEW_MAXCOUNT";
    static constexpr const char* BG_VIEW_INIT = "BG_VIEW_INIT";
    static constexpr const char* BG_VIEW_MVOE = "BG_VIEW_MVOE";
    static constexpr const char* BG_VIEW_SCALE = "BG_VIEW_SCALE";
    static constexpr const char* BG_VIEW_SHAKE = "BG_VIEW_SHAKE";
    static constexpr const char* CONTINUE_VIEW_INIT = "CONTINUE_VIEW_INIT";
    static constexpr const char* RESULT_VIEW_INIT = "RESULT_VIEW_INIT";
    static constexpr const char* TIP_VIEW_SHOW = "TIP_VIEW_SHOW";
    // The pause overlay and the settings screen have come up (their components set themselves up).
    static constexpr const char* PAUSE_VIEW_INIT = "PAUSE_VIEW_INIT";
    static constexpr const char* SETTINGS_VIEW_INIT = "SETTINGS_VIEW_INIT";
};

}  // namespace flankfist
