/*
 * Finds the scene's camera and canvas, fits the camera to the surface and keeps a keyed map of
 * layer objects that callers place things under. The order matters: SetSurfaceSize feeds the next
 * BindScene, and LayerInit hangs the UI layers on the canvas BindScene found. GetLayerTran then
 * answers from the map, and each lookup also checks that the layer's object still lives.
 */
#include "game/flow/StageLayers.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/MrgLog.h"
#include "game/progress/GameGlobalData.h"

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

// UI and sprite layers share the prefix: key 20 gives "LayerUI_20", sprite key 70 "LayerUI_70".
std::string LayerName(int key) { return "LayerUI_" + std::to_string(key); }

}  // namespace

void StageLayers::SetSurfaceSize(int widthPx, int heightPx) {
    // Static, so the size can be set before the instance exists; Reset leaves it as it is.
    _surfaceWidth = widthPx;
    _surfaceHeight = heightPx;
}

void StageLayers::BindScene() {
    // Cleared first, so that binding to a scene without a camera does not keep the previous one.
    _mainCamera = nullptr;
    if (engine::GameObject* cameraObject = engine::GameObject::Find(MAIN_CAMERA)) {
        _mainCamera = cameraObject->GetComponent<engine::Camera>();
    }
    if (!_mainCamera) {
        MrgLog::LogError("UIViewManager: the scene has no camera object ", MAIN_CAMERA);
    }
    _mainCanvas = engine::GameObject::Find(MAIN_CANVAS);
    if (!_mainCanvas) {
        MrgLog::LogError("UIViewManager: the scene has no canvas object ", MAIN_CANVAS);
    }

    // Measured once; the hero manager later zooms the camera without these being recomputed.
    const ScreenMetrics metrics = ScreenMetrics::Measure(_surfaceWidth, _surfaceHeight);
    // Without a camera only this step is skipped; the extents come from the surface size alone and
    // are still stored.
    if (_mainCamera) {
        _mainCamera->SetOrthographicSize(metrics.orthographicSize);
    }
    screenHeight = metrics.screenHeight;
    screenWide = metrics.screenWide;
    uiWide = metrics.uiWide;
    uiHeight = metrics.uiHeight;
}

void StageLayers::LayerInit() {
    for (const int key : UI_LAYERS) {
        AddUILayer(key);
    }
    for (const int key : SPRITE_LAYERS) {
        AddSpriteLayer(key);
    }
}

// An entry outlives its object: when a layer's object is destroyed the key stays in the map, so
// the reference is tested as well.
bool StageLayers::IsLayerAlive(int key) const {
    const auto found = _layerDic.find(key);
    return found != _layerDic.end() && found->second.Tran && !found->second.Tran->isDestroyed();
}

// A UI layer is a full-screen nested canvas whose own sorting order is its key, so screens under
// layer 20 draw below the hero's sprites (85) and those under 90 and up draw above them.
void StageLayers::AddUILayer(int key) {
    if (IsLayerAlive(key)) {
        MrgLog::LogError("UILayer name is exist", key);
        return;
    }
    engine::GameObject& layer = engine::GameObject::Create(LayerName(key), _mainCanvas.get());
    layer.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    layer.transform().SetLocalRotation(0.0f);
    layer.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    layer.AddComponent<engine::RectTransform>().Stretch();
    auto& canvas = layer.AddComponent<engine::Canvas>();
    // Without the override the nested canvas would sort with its parent and the key would have no
    // effect.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(key);
    // Assignment rather than insertion, so a key whose object has died is pointed at the new one.
    _layerDic[key] = GameLayer{key, &layer};
}

void StageLayers::AddSpriteLayer(int key) {
    if (IsLayerAlive(key)) {
        MrgLog::LogError("UILayer name is exist", key);
        return;
    }
    engine::GameObject& layer = engine::GameObject::Create(LayerName(key));
    // A sprite layer has no canvas; its key becomes its world z, so layer 85 sits at z = 85.
    layer.transform().SetPosition({0.0f, 0.0f, static_cast<float>(key)});
    _layerDic[key] = GameLayer{key, &layer};
}

bool StageLayers::HasLayer(int key) const { return IsLayerAlive(key); }

engine::Transform& StageLayers::GetLayerTran(int key) {
    if (IsLayerAlive(key)) {
        return _layerDic.at(key).Tran->transform();
    }
    MrgLog::LogError("GetLayerTran Key is not contains:", key);
    // The substitute is not entered in the map, so HasLayer stays false and another call with this
    // key logs and creates again.
    return engine::GameObject::Create("ErrorObj").transform();
}

void StageLayers::Reset() {
    // The extents keep their last values until BindScene measures again.
    _layerDic.clear();
    _mainCamera = nullptr;
    _mainCanvas = nullptr;
}

engine::Camera* StageLayers::mainCamera() const { return _mainCamera.get(); }

engine::GameObject* StageLayers::mainCanvas() const { return _mainCanvas.get(); }

}  // namespace flankfist
