#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace flankfist {

// The live progress and options of the running game. Every screen and the battle code read and
// write these fields directly; GameDataManager loads them once at start-up and writes them back
// when the application is paused or quits. Main thread only, so nothing here is locked.
class GameGlobalData {
public:
    GameGlobalData() = delete;

    // Every field at its start-of-process value.
    static void ResetToStart();

    static inline double gold = 0;
    static inline float diamond = 0;
    static inline bool isSound = false;
    static inline bool IsShake = false;
    static inline bool isPause = false;
    // Highest unlocked chapter number (1-based).
    static inline int UnLockLevelID = 1;
    // 0-based stage index within the selected chapter.
    static inline int CurEnterLevelID = 1;
    static inline bool CurLevelIsPass = false;
    // Element i: highest StageLevel cleared in chapter i + 1 (0 = none).
    static inline std::vector<int> CurPassLeveList;
    // Chapter chosen on the main screen, 1-based; 0 = none chosen yet. Never saved.
    static inline int CurSelectChapter = 0;
    static inline int HeroID = 1;
    // Captions of the main screen's property rows, indexed by the Property value.
    static inline std::array<std::string, 4> PropertyName = {"ATTACK:", "HEALTH:", "GOLD:", "MINERAL:"};
    static inline int CurWeaponType = 0;
    static inline bool InitAd = false;
    static inline bool WithOutSDK = false;
    static inline bool IsGameTest = false;
    static inline bool IsMatchTopScreen = false;

    static constexpr int LAYER_UI_20 = 20;
    static constexpr int LAYER_UI_50 = 50;
    static constexpr int LAYER_UI_60 = 60;
    static constexpr int LAYER_UI_80 = 80;
    static constexpr int LAYER_UI_90 = 90;
    static constexpr int LAYER_UI_100 = 100;
    static constexpr int LAYER_UI_110 = 110;
    static constexpr int LAYER_UI_130 = 130;
    static constexpr int LAYER_SPRITE_70 = 70;
    static constexpr int LAYER_SPRITE_75 = 75;
    static constexpr int LAYER_SPRITE_85 = 85;
    static constexpr int LAYER_SPRITE_120 = 120;

    // Service identifiers: build settings (see GameGlobalData.cpp for how a build sets them).
    static const std::string_view AD_APPKEY;
    static const std::string_view AD_SECRET;
    static const std::string_view AD_CHANNEL;
    static const std::string_view AD_UMENKEY;
    static const std::string_view AD_INTER;
    static const std::string_view AD_VEDIO;
    static const std::string_view AD_BANNER;
    // The channel label the analytics service is started with.
    static const std::string_view UM_CHANNEL;

    // The device's advertising id: empty when WithOutSDK is set; otherwise the native bridge's
    // answer, through the source start-up installs (empty while there is none).
    static std::string GetGaid();
    static void SetAdvertisingIdSource(std::function<std::string()> source);

    // Chapter index i's cleared-stage count is saved under this text followed by i in decimal.
    static constexpr const char* KEY_CUR_LEVEL_ID = "GameCurLevelId";

    // Appends, for every chapter of the loaded chapter table, its cleared-stage count from the
    // preferences store. Needs the configuration tables; appends rather than clears because it
    // runs once per process.
    static void InitLevelList();
    // Writes every element of CurPassLeveList under "GameCurLevelId" + index (no count key).
    static void SaveLevelList();

private:
    static inline std::function<std::string()> _advertisingIdSource;

    static int GetCurLevelId(int chapter);
    static void SetCurLevelId(int id, int lv);
};

}  // namespace flankfist
