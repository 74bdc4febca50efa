/*
 * Carries a screen from its first show request through loading, set-up, showing and hiding. The
 * first OnShow starts a load, and the prefab library later hands the new root to OnViewCreated,
 * which initialises and shows it. Later calls switch the same root on and off. The flags
 * _IsLoading, _IsLoad, _IsInit and _IsShow decide which step a call may take.
 */
#include "game/ui/UIView.h"

#include <utility>

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/base/MrgLog.h"
#include "game/flow/StageLayers.h"

namespace flankfist {

UIView::UIView(std::string path, int layer)
    : _path(std::move(path)), _layer(layer), _alive(std::make_shared<UIView*>(this)) {}

// Tells a load callback still waiting in the library that this view is gone.
UIView::~UIView() { *_alive = nullptr; }

std::string UIView::AssetKeyOf(const std::string& path) { return "Assets.Project.Prefabs.UI." + path + ".prefab"; }

engine::GameObject* UIView::Root() const { return _root.get(); }

void UIView::OnInit() { _IsInit = true; }

void UIView::OnLoad(ViewCallback callback) {
    // Both flags are set before the request, so OnViewCreated can clear _IsLoading even if the
    // library answers at once.
    _IsLoading = true;
    _IsLoad = true;
    CreateView(_path, &StageLayers::Instance().GetLayerTran(_layer), std::move(callback));
}

void UIView::OnShow(ViewCallback callback) {
    // A show during a load is dropped together with its callback; the callback that started the
    // load is the one that runs.
    if (_IsLoading) {
        return;
    }
    if (!_IsLoad) {
        OnLoad(std::move(callback));
        return;
    }
    if (!_IsInit) {
        OnInit();
    }
    if (_IsShow) {
        return;
    }
    _IsShow = true;
    if (engine::GameObject* root = Root()) {
        root->SetActive(true);
    }
    if (callback) {
        callback();
    }
}

void UIView::OnHide(ViewCallback /*callback*/) {
    if (!_IsShow) {
        return;
    }
    _IsShow = false;
    if (engine::GameObject* root = Root()) {
        root->SetActive(false);
    }
}

void UIView::SetParent(engine::Transform* parent) {
    engine::GameObject* root = Root();
    if (parent == nullptr || root == nullptr) {
        return;
    }
    root->SetParent(&parent->gameObject());
}

void UIView::CreateView(const std::string& path, engine::Transform* parent, ViewCallback callback) {
    const std::string key = AssetKeyOf(path);
    // The layer object may be gone by the time the template arrives; the library then answers
    // null rather than building under a dead parent.
    engine::GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
    // The callback holds only a weak reference, so a pending load neither keeps the handle alive
    // nor touches a destroyed view.
    std::weak_ptr<UIView*> alive = _alive;
    engine::Engine::Current().prefabs().Instantiate(
        key, parentObject, [alive, key, parent, callback = std::move(callback)](engine::GameObject* root) {
            const std::shared_ptr<UIView*> self = alive.lock();
            if (self == nullptr || *self == nullptr) {
                return;
            }
            // _IsLoading stays set here, so later OnShow calls return at once and do not ask for
            // the prefab again.
            if (root == nullptr) {
                MrgLog::LogWarning("UIView: no screen from ", key, "; the view stays loading");
                return;
            }
            (*self)->OnViewCreated(root, parent, callback);
        });
}

void UIView::OnViewCreated(engine::GameObject* root, engine::Transform* parent, const ViewCallback& callback) {
    // The root must be stored before OnInit, because the derived views search it there for their
    // components.
    _root = root;
    _IsLoad = true;
    _IsLoading = false;
    // Clears any offset, rotation or scale from the prefab, so the screen sits at its layer's
    // origin.
    if (parent != nullptr) {
        engine::Transform& tran = root->transform();
        tran.SetLocalPosition({0.0f, 0.0f, 0.0f});
        tran.SetLocalRotation(0.0f);
        tran.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // OnInit runs before the callback, so a mediator registered there is in place when the
    // callback runs.
    if (!_IsInit) {
        OnInit();
    }
    if (!_IsShow) {
        _IsShow = true;
        root->SetActive(true);
        if (callback) {
            callback();
        }
    }
}

}  // namespace flankfist
