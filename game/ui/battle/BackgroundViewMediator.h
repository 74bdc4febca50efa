#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"

namespace flankfist {

class BackgroundView;
class UIBackgroundItem;

// Drives the battle backdrop. "BG_VIEW_INIT" puts up the selected chapter's backdrop
// "ui_bg_<BgID>" under the screen's "root_uiitem" (once per id: the same id again answers at once)
// and then sends "LOAD_SCENE_FINISH"; "BG_VIEW_MVOE" (float) scrolls its layers, "BG_VIEW_SCALE"
// (float) zooms it over 0.5 s, "BG_VIEW_SHAKE" shakes it. Scroll, zoom and shake with no live
// backdrop (one still loading) are ignored. A backdrop that is missing or has no
// UIBackgroundItem is logged and dropped, and the loading chain stops there; the next
// "BG_VIEW_INIT" tries it again. Main thread only; the backdrop arrives on a later
// frame through the asset system.
class BackgroundViewMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "BackgroundViewMediator";
    static constexpr float LOADED_SCALE = 1.5f;
    static constexpr float SCALE_SECONDS = 0.5f;

    // `view` holds the backdrop slot; once it is gone every notification is ignored.
    explicit BackgroundViewMediator(std::weak_ptr<BackgroundView* const> view);
    ~BackgroundViewMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& notification) override;

    // "Assets.Project.Prefabs.UI.BackgroundView.ui_bg_" + id + ".prefab"
    static std::string BackdropKeyOf(int bgId);

    int curID() const { return _curID; }
    int bgId = 2;  // the id asked for last

private:
    void SetBgTexture(int bgID);
    void OnBackdropArrived(engine::GameObject* instance, int request);
    // Scrolls `item` (null: nothing to scroll) by x.
    void MoveBg(UIBackgroundItem* item, float x);
    void SetBgScale(float scale);
    void SetBgShake();
    void LoadSceneFinish();

    BackgroundView* view() const;
    UIBackgroundItem* CurrentItem() const;

    std::weak_ptr<BackgroundView* const> _view;
    int _curID = -1;
    int _request = 0;       // the backdrop request in flight, 0 when none
    int _lastRequest = 0;
    engine::Tween _scale;
    // Lets a backdrop that arrives after the mediator was removed clean up after itself.
    std::shared_ptr<BackgroundViewMediator*> _alive;
};

}  // namespace flankfist
