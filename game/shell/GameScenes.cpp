/*
 * Builds the two scenes in code and wires the loading screen to the real table and scene loads.
 * Entering the loading scene makes a canvas, opens the asset sources, then instantiates the
 * loading prefab under that canvas, each stage running in the completion of the one before.
 * Whichever screen results, prefab or fallback, gets the same LoadingSteps, and from then on
 * Loading drives them: tables first, then a GameSceneLoad that ends in the game scene.
 */
#include "game/shell/GameScenes.h"

#include <memory>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/EnemyManager.h"
#include "game/config/GameJson.h"
#include "game/feedback/AttackEffect1.h"
#include "game/feedback/AttackEffect2.h"
#include "game/shell/GameDataLoading.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSceneLoad.h"
#include "game/shell/Loading.h"
#include "game/ui/ScreenActions.h"

namespace flankfist {
namespace {

constexpr const char* LOADING_SCREEN_KEY = "Assets.Project.Prefabs.UI.ui_loading.prefab";
// Fetched while the percentage counts, so the game scene opens without waiting for them.
constexpr const char* HERO_TEMPLATE_KEY = "Assets.Project.Prefabs.Actor.Hero.Player.prefab";

// A portrait screen canvas (1080 units wide whatever the phone) with the scene's event system.
engine::GameObject& CreateScreenCanvas(const char* name) {
    // The event system is made as a separate root object, so a scene that called this twice would
    // get two of them.
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({engine::DEFAULT_REFERENCE_WIDTH, engine::DEFAULT_REFERENCE_HEIGHT});
    canvas.SetMatchWidthOrHeight(0.0f);
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    return object;
}

engine::Text& AddText(engine::GameObject& parent, const char* name, engine::Vec2 anchor, float fontSize) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the box keeps its 1000 by 300 units whatever the
    // screen's shape.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta({1000.0f, 300.0f});
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    return text;
}

// Stands in when the loading screen's own asset is missing, so the player still sees the count
// and why the real screen is not there.
Loading& BuildFallbackScreen(engine::GameObject& canvas, const std::string& why) {
    // Made wholly in code, because the asset sources may be what failed. The two text pointers are
    // set by hand here, where the prefab would fill them as references.
    engine::GameObject& root = engine::GameObject::Create("ui_loading", &canvas);
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::Image>().SetColor({0.08f, 0.08f, 0.12f, 1.0f});
    auto& loading = root.AddComponent<Loading>();
    loading.parTxt = &AddText(engine::GameObject::Create("Counter", &root), "parTxt", {0.5f, 0.5f}, 96.0f);
    loading.tipTxt = &AddText(root, "tipTxt", {0.5f, 0.35f}, 36.0f);
    loading.tipTxt->SetText(why);
    return loading;
}

// The returned steps keep the world and the asset system by reference, so both must live for as
// long as a Loading can still run them.
LoadingSteps MakeLoadingSteps(engine::World& world, engine::AssetSystem& assets,
                              std::function<void(const std::string& problem)> onLoadProblem) {
    LoadingSteps steps;
    steps.loadData = [&assets](std::function<void(const std::string&)> done) {
        LoadGameTables(assets, [done = std::move(done)](const std::string& problem) {
            if (problem.empty()) {
                engine::log::Info("the fifteen tables are loaded");
                // The foe and hit effect templates are parsed now, behind the loading screen, so
                // that a battle's first spawn of a kind or first blow does not parse a template.
                engine::PrefabLibrary& prefabs = engine::Engine::Current().prefabs();
                // No completion is passed, so nothing here waits for these templates or reports a
                // missing one.
                for (const std::string& key : EnemyManager::CampaignTemplateKeys()) prefabs.Load(key, nullptr);
                for (const char* order : {AttackEffect1::ORDER, AttackEffect2::ORDER}) {
                    prefabs.Load(AttackEffect::TemplateKey(order), nullptr);
                }
            }
            // Called on success and failure alike; without it Loading would stay in its data
            // phase.
            done(problem);
        });
    };
    // Loading asks for this in each frame of the data phase, so the text follows the arrivals, as
    // in "the tables (12 of 15 arrived)".
    steps.dataWaitingFor = [] {
        return "the tables (" + std::to_string(GameJson::Instance().LoadedTableCount()) + " of " +
               std::to_string(GameJson::jsonNames.size()) + " arrived)";
    };
    // With the hero template as the only key, progress has just two values here: 0 while it is
    // outstanding or missing, and 0.9 once it is there.
    steps.startSceneLoad = [&world, &assets]() -> std::unique_ptr<ISceneLoad> {
        return std::make_unique<GameSceneLoad>(assets, world, GAME_SCENE, std::vector<std::string>{HERO_TEMPLATE_KEY});
    };
    steps.onProblem = std::move(onLoadProblem);
    return steps;
}

}  // namespace

void RegisterGameScenes(engine::World& world, engine::AssetSystem& assets,
                        std::function<void(const std::string& problem)> onLoadProblem) {
    world.RegisterScene(LOADING_SCENE, [&world, &assets, onLoadProblem] {
        // Made before any request so that both the prefab and the fallback have a parent, and held
        // as a reference that can be tested, since the answers may come after the canvas is gone.
        const engine::ComponentRef<engine::GameObject> canvas = &CreateScreenCanvas("LoadingCanvas");
        LoadingSteps steps = MakeLoadingSteps(world, assets, onLoadProblem);
        // The sources open first: the loading screen itself comes from them.
        assets.Init([canvas, steps](bool ok, const std::string& error) {
            if (!canvas) {
                return;
            }
            if (!ok) {
                Loading& loading = BuildFallbackScreen(*canvas.get(), {});
                // The steps go in first so that ShowProblem can reach onProblem. The failed phase
                // it sets then keeps a later Start from reading the tables.
                loading.Configure(steps);
                loading.ShowProblem(error);
                return;
            }
            engine::Engine::Current().prefabs().Instantiate(
                LOADING_SCREEN_KEY, canvas.get(), [canvas, steps](engine::GameObject* screen) {
                    if (!canvas) {
                        return;
                    }
                    Loading* loading = screen != nullptr ? screen->GetComponent<Loading>() : nullptr;
                    if (loading == nullptr) {
                        const std::string why =
                            std::string(screen == nullptr ? "missing asset " : "no Loading component in ") +
                            LOADING_SCREEN_KEY;
                        engine::log::Error("loading screen: " + why);
                        // Loading still goes on from here: the fallback counts as usual and keeps
                        // the reason in tipTxt, whereas sources that fail to open end the loading.
                        loading = &BuildFallbackScreen(*canvas.get(), why);
                    }
                    loading->Configure(steps);
                });
        });
    });
    world.RegisterScene(GAME_SCENE, [] {
        // The view manager binds these two when the GameManager is created, so they come first.
        engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        CreateScreenCanvas("MainCanvas");
        engine::GameObject& root = engine::GameObject::Create("GameManager");
        root.AddComponent<GameManager>();
        root.AddComponent<ScreenActions>();
    });
}

}  // namespace flankfist
