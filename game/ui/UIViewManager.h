#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Surface.h"
#include "engine/mvc/Notification.h"
#include "game/shell/Singleton.h"
#include "game/ui/ScreenMetrics.h"
#include "game/ui/UIView.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace flankfist {

// Owns the screen layers and the registry of views, measures the screen once, and shows or hides
// views by class on behalf of the game's commands. The hero, the foes, hit texts and effects are
// placed under its sprite layers (70, 75, 85, 120); screens go under the UI layers.
// Main thread only.
class UIViewManager : public Singleton<UIViewManager> {
public:
    struct GameLayer {
        int Layer = 0;  // sorting order of a UI layer, the key of a sprite layer
        engine::GameObject* Tran = nullptr;
        std::weak_ptr<const void> lifetime;
    };

    // The device surface in pixels, read when the manager binds to the scene; portrait
    // 1080 × 1920 unless set before UIViewInit.
    static void SetSurfaceSize(int widthPx, int heightPx);

    // Binds the scene's "MainCamera" and "MainCanvas", measures the screen, then registers the six
    // views and builds the layers. Once per run, after the facade exists. Calling it again while
    // the layers live logs "UILayer name is exist<key>" for each and changes nothing.
    void UIViewInit();

    // Shows the registered view of class T; once it is ready, `notificationName` is sent with
    // `body` (if any). A view loading or already shown drops the notification.
    template <class T>
    void ShowView(const std::string& notificationName) {
        ShowViewByName(T::NAME, engine::mvc::Notification(notificationName));
    }
    template <class T, class Body>
    void ShowView(const std::string& notificationName, Body&& body) {
        ShowViewByName(T::NAME, engine::mvc::Notification(notificationName, std::forward<Body>(body)));
    }
    template <class T>
    void HideView() {
        HideViewByName(T::NAME);
    }

    // The layer's transform; for an unknown key an error is logged and the transform of a new
    // empty object "ErrorObj" is returned, so the caller can carry on.
    engine::Transform& GetLayerTran(int key);
    bool HasLayer(int key) const;

    void RegisterView(std::unique_ptr<UIView> view);
    void RemoveView(const std::string& viewName);
    UIView* GetView(const std::string& viewName) const;

    // Forgets views, layers and the bound camera and canvas (their objects stay). For tests that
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
    friend class Singleton<UIViewManager>;
    UIViewManager() = default;

    void BindScene();
    void RegisterViewInit();
    void LayerInit();
    void AddUILayer(int key);
    void AddSpriteLayer(int key);
    bool IsLayerAlive(int key) const;
    void ShowViewByName(const char* viewName, engine::mvc::Notification notification);
    void HideViewByName(const char* viewName);

    static inline int _surfaceWidth = engine::SURFACE_WIDTH;
    static inline int _surfaceHeight = engine::SURFACE_HEIGHT;

    engine::Camera* _mainCamera = nullptr;
    engine::GameObject* _mainCanvas = nullptr;
    std::weak_ptr<const void> _cameraLifetime;
    std::weak_ptr<const void> _canvasLifetime;
    std::map<int, GameLayer> _layerDic;
    std::map<std::string, std::unique_ptr<UIView>> _viewDic;
};

}  // namespace flankfist
