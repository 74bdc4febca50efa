#include "game/ui/UIViewManager.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/GameGlobalData.h"
#include "game/shell/MrgLog.h"
#include "game/ui/ApplicationFacade.h"
#include "game/ui/BackgroundView.h"
#include "game/ui/BattleView.h"
#include "game/ui/ContinueView.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/TipView.h"
#include "game/ui/pause/PauseView.h"
#include "game/ui/settings/SettingsView.h"

namespace flankfist {
namespace {

constexpr const char* MAIN_CAMERA = "MainCamera";
constexpr const char* MAIN_CANVAS = "MainCanvas";

constexpr std::array UI_LAYERS = {
    GameGlobalData::LAYER_UI_20, GameGlobalData::LAYER_UI_50,  GameGlobalData::LAYER_UI_60,
    GameGlobalData::LAYER_UI_80, GameGlobalData::LAYER_UI_90,  GameGlobalData::LAYER_UI_100,
    GameGlobalData::LAYER_UI_110, GameGlobalData::LAYER_UI_130,
};
constexpr std::array SPRITE_LAYERS = {
    GameGlobalData::LAYER_SPRITE_70,
    GameGlobalData::LAYER_SPRITE_75,
    GameGlobalData::LAYER_SPRITE_85,
    GameGlobalData::LAYER_SPRITE_120,
};

std::string LayerName(int key) { return "LayerUI_" + std::to_string(key); }

}  // namespace

void UIViewManager::SetSurfaceSize(int widthPx, int heightPx) {
    _surfaceWidth = widthPx;
    _surfaceHeight = heightPx;
}

void UIViewManager::UIViewInit() {
    ApplicationFacade::Instance();
    BindScene();
    RegisterViewInit();
    LayerInit();
}

void UIViewManager::BindScene() {
    _mainCamera = nullptr;
    _cameraLifetime.reset();
    if (engine::GameObject* cameraObject = engine::GameObject::Find(MAIN_CAMERA)) {
        _mainCamera = cameraObject->GetComponent<engine::Camera>();
        _cameraLifetime = cameraObject->lifetimeToken();
    }
    if (_mainCamera == nullptr) {
        MrgLog::LogError("UIViewManager: the scene has no camera object ", MAIN_CAMERA);
    }
    _mainCanvas = engine::GameObject::Find(MAIN_CANVAS);
    _canvasLifetime = _mainCanvas != nullptr ? _mainCanvas->lifetimeToken() : std::weak_ptr<const void>();
    if (_mainCanvas == nullptr) {
        MrgLog::LogError("UIViewManager: the scene has no canvas object ", MAIN_CANVAS);
    }

    // Measured once; the hero manager later zooms the camera without these being recomputed.
    const ScreenMetrics metrics = ScreenMetrics::Measure(_surfaceWidth, _surfaceHeight);
    if (_mainCamera != nullptr) {
        _mainCamera->SetOrthographicSize(metrics.orthographicSize);
    }
    screenHeight = metrics.screenHeight;
    screenWide = metrics.screenWide;
    uiWide = metrics.uiWide;
    uiHeight = metrics.uiHeight;
}

void UIViewManager::RegisterViewInit() {
    RegisterView(std::make_unique<MainView>());
    RegisterView(std::make_unique<BattleView>());
    RegisterView(std::make_unique<BackgroundView>());
    RegisterView(std::make_unique<ContinueView>());
    RegisterView(std::make_unique<ResultView>());
    RegisterView(std::make_unique<TipView>());
    RegisterView(std::make_unique<PauseView>());
    RegisterView(std::make_unique<SettingsView>());
}

void UIViewManager::LayerInit() {
    for (const int key : UI_LAYERS) {
        AddUILayer(key);
    }
    for (const int key : SPRITE_LAYERS) {
        AddSpriteLayer(key);
    }
}

bool UIViewManager::IsLayerAlive(int key) const {
    const auto found = _layerDic.find(key);
    return found != _layerDic.end() && !found->second.lifetime.expired() && !found->second.Tran->isDestroyed();
}

// A UI layer is a full-screen nested canvas whose own sorting order is its key, so screens under
// layer 20 draw below the hero's sprites (85) and those under 90 and up draw above them.
void UIViewManager::AddUILayer(int key) {
    if (IsLayerAlive(key)) {
        MrgLog::LogError("UILayer name is exist", key);
        return;
    }
    engine::GameObject& layer = engine::GameObject::Create(LayerName(key), _mainCanvas);
    layer.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    layer.transform().SetLocalRotation(0.0f);
    layer.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    layer.AddComponent<engine::RectTransform>().Stretch();
    auto& canvas = layer.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(key);
    _layerDic[key] = GameLayer{key, &layer, layer.lifetimeToken()};
}

void UIViewManager::AddSpriteLayer(int key) {
    if (IsLayerAlive(key)) {
        MrgLog::LogError("UILayer name is exist", key);
        return;
    }
    engine::GameObject& layer = engine::GameObject::Create(LayerName(key));
    layer.transform().SetPosition({0.0f, 0.0f, static_cast<float>(key)});
    _layerDic[key] = GameLayer{key, &layer, layer.lifetimeToken()};
}

bool UIViewManager::HasLayer(int key) const { return IsLayerAlive(key); }

engine::Transform& UIViewManager::GetLayerTran(int key) {
    if (IsLayerAlive(key)) {
        return _layerDic.at(key).Tran->transform();
    }
    MrgLog::LogError("GetLayerTran Key is not contains:", key);
    return engine::GameObject::Create("ErrorObj").transform();
}

void UIViewManager::RegisterView(std::unique_ptr<UIView> view) {
    if (view == nullptr) {
        return;
    }
    const std::string name = view->viewName();
    if (_viewDic.contains(name)) {
        MrgLog::LogError("View register is contain:", name);
        return;
    }
    view->OnRegister();
    _viewDic.emplace(name, std::move(view));
}

void UIViewManager::RemoveView(const std::string& viewName) {
    const auto found = _viewDic.find(viewName);
    if (found == _viewDic.end()) {
        MrgLog::LogError("View register is null:", viewName);
        return;
    }
    found->second->OnRemove();
    _viewDic.erase(found);
}

UIView* UIViewManager::GetView(const std::string& viewName) const {
    const auto found = _viewDic.find(viewName);
    return found != _viewDic.end() ? found->second.get() : nullptr;
}

void UIViewManager::ShowViewByName(const char* viewName, engine::mvc::Notification notification) {
    UIView* view = GetView(viewName);
    if (view == nullptr) {
        MrgLog::LogError("ShowView is null:", viewName);
        return;
    }
    view->OnShow([notification = std::move(notification)] {
        ApplicationFacade::Instance().SendNotification(notification);
    });
}

void UIViewManager::HideViewByName(const char* viewName) {
    UIView* view = GetView(viewName);
    if (view == nullptr) {
        MrgLog::LogError("ShowView is null:", viewName);
        return;
    }
    view->OnHide(nullptr);
}

void UIViewManager::Reset() {
    _viewDic.clear();
    _layerDic.clear();
    _mainCamera = nullptr;
    _mainCanvas = nullptr;
    _cameraLifetime.reset();
    _canvasLifetime.reset();
}

engine::Camera* UIViewManager::mainCamera() const { return _cameraLifetime.expired() ? nullptr : _mainCamera; }

engine::GameObject* UIViewManager::mainCanvas() const { return _canvasLifetime.expired() ? nullptr : _mainCanvas; }

}  // namespace flankfist
