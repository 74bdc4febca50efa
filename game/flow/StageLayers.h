#pragma once

#include <map>
#include <memory>

#include "engine/core/ComponentRef.h"
#include "engine/core/Surface.h"
#include "game/base/Singleton.h"
#include "game/flow/ScreenMetrics.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace flankfist {

// The stage's layers and the screen's measures, which the hero, the foes, hit texts, effects and
// screens are placed by: binds the scene's "MainCamera" and "MainCanvas", measures the screen
// once, and builds the UI layers (nested canvases under the main canvas) and the sprite layers
// (70, 75, 85, 120). Knows nothing of screens; UIViewManager builds it when the game starts.
// Main thread only.
class StageLayers : public Singleton<StageLayers> {
public:
    struct GameLayer {
        int Layer = 0;  // sorting order of a UI layer, the key of a sprite layer
        engine::ComponentRef<engine::GameObject> Tran;
    };

    // The device surface in pixels, read when the layers bind to the scene; portrait
    // 1080 × 1920 unless set before BindScene.
    static void SetSurfaceSize(int widthPx, int heightPx);

    // Binds the scene's "MainCamera" and "MainCanvas" (each missing one logged) and measures the
    // screen, setting the camera's orthographic size.
    void BindScene();
    // Builds the UI and sprite layers. Called again while the layers live, it logs
    // "UILayer name is exist<key>" for each and changes nothing.
    void LayerInit();

    // The layer's transform; for an unknown key an error is logged and the transform of a new
    // empty object "ErrorObj" is returned, so the caller can carry on.
    engine::Transform& GetLayerTran(int key);
    bool HasLayer(int key) const;

    // Forgets the layers and the bound camera and canvas (their objects stay). For tests that
    // bring up a fresh scene in the same process.
    void Reset();

    float screenHeight = 0.0f;
    float screenWide = 0.0f;
    float uiWide = 0.0f;
    float uiHeight = 0.0f;
    float screenWideHalf() const { return screenWide * 0.5f; }
    float screenHeightHalf() const { return screenHeight * 0.5f; }
    float uiWideHalf() const { return uiWide * 0.5f; }
    float uiHeightHalf() const { return uiHeight * 0.5f; }
    engine::Camera* mainCamera() const;
    engine::GameObject* mainCanvas() const;

private:
    friend class Singleton<StageLayers>;
    StageLayers() = default;

    void AddUILayer(int key);
    void AddSpriteLayer(int key);
    bool IsLayerAlive(int key) const;

    static inline int _surfaceWidth = engine::SURFACE_WIDTH;
    static inline int _surfaceHeight = engine::SURFACE_HEIGHT;

    engine::ComponentRef<engine::Camera> _mainCamera;
    engine::ComponentRef<engine::GameObject> _mainCanvas;
    std::map<int, GameLayer> _layerDic;
};

}  // namespace flankfist
