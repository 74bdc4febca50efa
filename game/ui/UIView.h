#pragma once

#include <memory>
#include <string>

#include "engine/core/ComponentRef.h"
#include "game/ui/IFrameView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace flankfist {

// Base of the screens: a screen template loaded the first time the view is shown, placed on its
// layer and then only deactivated and reactivated, never destroyed while the game runs.
//
// Flags: IsLoad once a load has started; IsLoading while it is in flight (every show is ignored
// then, its callback dropped); IsInit once OnInit has run; IsShow while the root is active.
// A template that cannot be found or instantiated leaves the view loading for good (logged).
// Main thread only; the load completes on a later frame.
class UIView : public IFrameView {
public:
    // `path` is the screen's asset path ("Main.ui_mainview"), `layer` its layer key.
    UIView(std::string path, int layer);
    ~UIView() override;
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The registry's key: the class name ("MainView").
    virtual const char* viewName() const = 0;

    void OnInit() override;
    void OnLoad(ViewCallback callback) override;
    void OnShow(ViewCallback callback) override;
    void OnHide(ViewCallback callback) override;
    void OnDestory() override {}
    void OnRegister() override {}
    void OnRemove() override {}
    // Re-parents the root under `parent`; nothing when either is missing.
    virtual void SetParent(engine::Transform* parent);

    bool IsInit() const { return _IsInit; }
    bool IsLoad() const { return _IsLoad; }
    bool IsShow() const { return _IsShow; }
    bool IsLoading() const { return _IsLoading; }
    engine::GameObject* Root() const;
    const std::string& path() const { return _path; }
    int layer() const { return _layer; }

    // "Assets.Project.Prefabs.UI." + path + ".prefab"
    static std::string AssetKeyOf(const std::string& path);

protected:
    void CreateView(const std::string& path, engine::Transform* parent, ViewCallback callback);

private:
    void OnViewCreated(engine::GameObject* root, engine::Transform* parent, const ViewCallback& callback);

    std::string _path;
    int _layer;
    bool _IsInit = false;
    bool _IsLoad = false;
    bool _IsShow = false;
    bool _IsLoading = false;
    engine::ComponentRef<engine::GameObject> _root;  // the root may go with its world (tests)
    // Lets a completion that arrives after the view was dropped (a test tearing down) do nothing.
    std::shared_ptr<UIView*> _alive;
};

}  // namespace flankfist
