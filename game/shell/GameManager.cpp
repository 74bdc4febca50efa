/*
 * Brings the game up, steps its state machines each frame and saves progress when the application
 * is paused or quits. Awake loads saved data and settings, then sets up analytics, advertising,
 * views, sound and the level; Start opens the main screen through the notifications whose commands
 * Awake registered. The withOutSDK switch decides whether SdkUtils is asked for the service
 * settings or fixed test values are used.
 */
#include "game/shell/GameManager.h"

#include "engine/core/DisplayMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/actors/PlayerManager.h"
#include "game/feedback/AttackEffect1.h"
#include "game/feedback/AttackEffect2.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/EffectManager.h"
#include "game/base/MrgLog.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GameSettings.h"
#include "game/progress/PlayerBindings.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdManager.h"
#include "game/services/AdVideoAction.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/LanguageManager.h"
#include "game/services/SdkUtils.h"
#include "game/level/LevelManager.h"
#include "game/shell/RegisterGameCommands.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/ui/BattlePause.h"
#include "game/ui/TipView.h"
#include "game/ui/UIViewManager.h"

namespace flankfist {

void GameManager::Awake() {
    // This object has to outlive scene changes, since the per-frame registry update and the saving
    // hang on it.
    engine::World::Current().DontDestroyOnLoad(gameObject());
    _sdkMgr = std::make_unique<SDKManager>();
    // Needed before Start, whose "GAME_MAIN" would otherwise find no command to carry it out.
    RegisterGameCommands(ApplicationFacade::Instance());
    // Both switches are published ahead of the managers below, so whatever reads them during
    // set-up sees the chosen values.
    GameGlobalData::IsGameTest = isTest;
    GameGlobalData::WithOutSDK = withOutSDK;
    engine::Time::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(true);
    LanguageManager::Instance().Init();
    GameDataManager::Instance().InitData();
    GameSettings::Load();
    PlayerBindings::Load();
    // The window mode is kept as soon as it changes, from the settings or the window's own keys.
    engine::display::SetFullscreenObserver([](bool) {
        if (!GameSettings::Save()) MrgLog::LogError("settings: the window mode could not be written");
    });
    InitAnalytics();
    InitAdvertising();
    GameGlobalData::IsMatchTopScreen = false;
    UIViewManager::Instance().UIViewInit();
    AudioManager::Instance().Init();
    FsmRegistry::Renew();
    LevelManager::Instance().Init();
    EffectManager::Instance().AddEffAction(1, std::make_unique<AttackEffect1>());
    EffectManager::Instance().AddEffAction(2, std::make_unique<AttackEffect2>());
}

void GameManager::InitAnalytics() {
    AnalyzeSdk& analytics = AnalyzeSdk::Instance();
    // Without the SDK, analytics runs in test mode with its debug log off, and SdkUtils is not
    // consulted. Both values are set before Init.
    analytics.IsTestUm = withOutSDK ? true : SdkUtils::Instance().GetUmTest();
    analytics.SetUmDebug(withOutSDK ? false : SdkUtils::Instance().GetUmDebug());
    analytics.Init();
    // The upgrade manager receives its reports as functions, so it can announce a new level
    // without calling the analytics classes itself.
    PlayerUpgradeManager::Instance().SetUpgradeReports([](int newLv) { AnalyzeManager::Instance().UpgradeHp(newLv); },
                                                       [](int newLv) { AnalyzeManager::Instance().UpgradeAck(newLv); });
    // Passed as a function, so the id is not fetched at this point but when the source is called.
    GameGlobalData::SetAdvertisingIdSource([] { return SdkUtils::Instance().GetGaID(); });
}

void GameManager::InitAdvertising() {
    using Quenbrook::AdManager;
    AdManager& ads = AdManager::Instance();
    ads.isDebug = withOutSDK ? false : SdkUtils::Instance().GetAdDebug();
    ads.isTest = withOutSDK ? true : SdkUtils::Instance().GetAdTest();
    // Test mode reaches no network: nothing to configure.
    if (ads.isTest) return;
    // Keys and placement ids are handed over before CreateSDK, which starts the adapter that works
    // with them.
    ads.InitSdk(std::string(GameGlobalData::AD_APPKEY), std::string(GameGlobalData::AD_SECRET),
                std::string(GameGlobalData::AD_CHANNEL), std::string(GameGlobalData::AD_UMENKEY));
    ads.InitInterstitial<Quenbrook::AdInterAction>({std::string(GameGlobalData::AD_INTER)});
    ads.InitVideo<Quenbrook::AdVideoAction>({std::string(GameGlobalData::AD_VEDIO)});
    // The callback ignores its arguments: InitAd means that initialisation has reported back,
    // whether it succeeded or not. In test mode the early return above leaves the flag untouched.
    ads.CreateSDK(AdManager::TYPE_TOPON_SDK, [](bool, const std::string&) { GameGlobalData::InitAd = true; });
}

void GameManager::Start() {
    // Sent before PlayerManager::Init, so the main-screen command has to cope with a missing hero,
    // and it does by testing CurPlayer.
    ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN);
    UIViewManager::Instance().ShowView<TipView>(Mediators::TIP_VIEW_SHOW);
    PlayerManager::Instance().Init();
}

void GameManager::Update() {
    if (Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get()) {
        // Both times are passed on, the scaled one and the real one, so state machines can tell
        // game time from time that ignores the time scale.
        registry->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }
}

void GameManager::SaveGame() { GameDataManager::Instance().SaveData(); }

void GameManager::OnApplicationPause(bool paused) {
    // Only losing focus is handled. Progress is saved first, as the system may end a paused
    // application without a further call; coming back does not lift the pause from here.
    if (paused) {
        SaveGame();
        RequestPause(PauseRequest::FocusLost);
    }
}

void GameManager::OnApplicationQuit() { SaveGame(); }

// The observer is held by the display module, not by this object, so it has to be taken out
// explicitly or it would go on saving settings after the manager is gone.
void GameManager::OnDestroy() { engine::display::SetFullscreenObserver(nullptr); }

}  // namespace flankfist
