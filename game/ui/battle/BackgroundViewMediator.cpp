/*
 * Turns backdrop notifications into work on the one backdrop item held by BackgroundView. An init
 * loads a prefab asynchronously, and the arrival callback places it, stores it in the view's slot
 * and reports that loading has finished. Scroll, zoom and shake act on whatever item the slot
 * holds and do nothing while it is empty. _curID remembers which backdrop was chosen, while
 * _request tells the awaited load from outdated ones.
 */
#include "game/ui/battle/BackgroundViewMediator.h"

#include <utility>

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelManager.h"
#include "game/base/MrgLog.h"
#include "game/ui/BackgroundView.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "game/ui/battle/UIBackgroundItem.h"

namespace flankfist {

BackgroundViewMediator::BackgroundViewMediator(std::weak_ptr<BackgroundView* const> view)
    : Mediator(NAME), _view(std::move(view)), _alive(std::make_shared<BackgroundViewMediator*>(this)) {}

// The weak pointer leads to a cell that holds the view's address, so null comes back both when the
// cell is gone and when it has been cleared.
BackgroundView* BackgroundViewMediator::view() const {
    const std::shared_ptr<BackgroundView* const> view = _view.lock();
    return view != nullptr ? *view : nullptr;
}

// Loads still in flight hold only a weak reference to this cell. Clearing it also covers a
// callback that has already locked the cell.
BackgroundViewMediator::~BackgroundViewMediator() { *_alive = nullptr; }

std::string BackgroundViewMediator::BackdropKeyOf(int bgId) {
    return "Assets.Project.Prefabs.UI.BackgroundView.ui_bg_" + std::to_string(bgId) + ".prefab";
}

std::vector<std::string> BackgroundViewMediator::ListNotificationInterests() const {
    return {Mediators::BG_VIEW_INIT, Mediators::BG_VIEW_MVOE, Mediators::BG_VIEW_SCALE, Mediators::BG_VIEW_SHAKE};
}

void BackgroundViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
    // The helpers called below use view() or its item, so a vanished view is ruled out once here.
    BackgroundView* const shown = view();
    if (shown == nullptr) {
        return;
    }
    const std::string& name = notification.name();
    // The scroll is asked first: it comes every frame the hero moves.
    if (name == Mediators::BG_VIEW_MVOE) {
        if (const float* x = notification.Body<float>()) {
            MoveBg(shown->item(), *x);
        }
    } else if (name == Mediators::BG_VIEW_INIT) {
        // The backdrop comes from the entry with id 0, whichever stage is being entered.
        bgId = LevelManager::Instance().GetChaperById(0).BgID;
        SetBgTexture(bgId);
    } else if (name == Mediators::BG_VIEW_SCALE) {
        if (const float* scale = notification.Body<float>()) {
            SetBgScale(*scale);
        } else if (!notification.hasBody()) {
            // Only a missing body is logged; a body of another type is ignored silently.
            MrgLog::LogError("BackgroundViewMediator: ", name, " without a scale");
        }
    } else if (name == Mediators::BG_VIEW_SHAKE) {
        SetBgShake();
    }
}

// Puts up the backdrop with this id, or answers at once when it is already in place. It
// dereferences view() unchecked, so the caller must have made sure the view exists.
void BackgroundViewMediator::SetBgTexture(int bgID) {
    if (bgID == _curID) {
        if (view()->item() != nullptr) {
            LoadSceneFinish();
        }
        // Otherwise that backdrop is still on its way and answers when it arrives.
        return;
    }
    _curID = bgID;
    // Emptying the slot makes scroll, zoom and shake do nothing until the new backdrop arrives.
    view()->SetItem(nullptr);
    engine::GameObject* parent = view()->rootItem;
    if (parent == nullptr) {
        MrgLog::LogError("BackgroundViewMediator: no root_uiitem to hold backdrop ", bgID);
        return;
    }
    // Numbers start at 1, leaving 0 to mean that nothing is awaited. If request 1 is still loading
    // when request 2 is made, the arrival of 1 no longer matches _request and is discarded, while
    // 2 is put up.
    const int request = ++_lastRequest;
    _request = request;
    // The callback may run after this mediator is gone, so it captures the weak cell instead of
    // this.
    std::weak_ptr<BackgroundViewMediator*> alive = _alive;
    engine::Engine::Current().prefabs().Instantiate(
        BackdropKeyOf(bgID), parent, [alive, request](engine::GameObject* instance) {
            const std::shared_ptr<BackgroundViewMediator*> self = alive.lock();
            if (self == nullptr || *self == nullptr) {
                if (instance != nullptr) {
                    // With no mediator left to place it, the instance would stay in the scene
                    // under its parent.
                    engine::GameObject::Destroy(*instance);
                }
                return;
            }
            (*self)->OnBackdropArrived(instance, request);
        });
}

// Finishes a load: drops an outdated instance, reports a failed one, or places the backdrop and
// continues the loading chain. LOAD_SCENE_FINISH is sent only on the last of these paths.
void BackgroundViewMediator::OnBackdropArrived(engine::GameObject* instance, int request) {
    if (request != _request || view() == nullptr) {
        // A newer backdrop was asked for meanwhile; this one is no longer wanted.
        if (instance != nullptr) {
            engine::GameObject::Destroy(*instance);
        }
        return;
    }
    _request = 0;
    // A failed backdrop is forgotten, so the next battle on it tries (and reports) again.
    const int failedId = _curID;
    if (instance == nullptr) {
        // -1 keeps the next init with this id from taking the early return in SetBgTexture, which
        // would wait for a load that has already ended.
        _curID = -1;
        MrgLog::LogError("BackgroundViewMediator: no backdrop from ", BackdropKeyOf(failedId));
        return;
    }
    UIBackgroundItem* item = instance->GetComponent<UIBackgroundItem>();
    if (item == nullptr) {
        _curID = -1;
        MrgLog::LogError("BackgroundViewMediator: ", BackdropKeyOf(failedId), " has no UIBackgroundItem");
        engine::GameObject::Destroy(*instance);
        return;
    }
    engine::Transform& tran = instance->transform();
    tran.SetLocalPosition({0.0f, 0.0f, 0.0f});
    tran.SetLocalRotation(0.0f);
    if (auto* rect = instance->GetComponent<engine::RectTransform>()) {
        rect->Stretch();
    }
    tran.SetLocalScale({LOADED_SCALE, LOADED_SCALE, LOADED_SCALE});
    // The slot is filled before the finish is announced, so whoever reacts to it already finds the
    // backdrop in place.
    view()->SetItem(item);
    LoadSceneFinish();
}

UIBackgroundItem* BackgroundViewMediator::CurrentItem() const {
    BackgroundView* shown = view();
    return shown != nullptr ? shown->item() : nullptr;
}

void BackgroundViewMediator::MoveBg(UIBackgroundItem* item, float x) {
    if (item != nullptr) {
        // x is a share of the stage's 10.8-unit width; a closer camera shows fewer units across,
        // so the backdrop scrolls by as much more to stay under the fighters' feet.
        const engine::Camera* camera = engine::Camera::Main();
        // With the camera at half the default size the zoom is 2, so an x of 0.1 scrolls by 0.2.
        // Without a main camera x is used as it is.
        const float zoom = camera != nullptr ? engine::DEFAULT_ORTHOGRAPHIC_SIZE / camera->orthographicSize() : 1.0f;
        item->Move(x * zoom);
    }
}

void BackgroundViewMediator::SetBgScale(float scale) {
    UIBackgroundItem* item = CurrentItem();
    if (item == nullptr || !engine::TweenManager::HasCurrent()) {
        return;
    }
    // Ends a zoom still running, so that two tweens don't write the same scale. The new target is
    // passed on as given, not multiplied by LOADED_SCALE.
    _scale.Kill();
    _scale = engine::TweenManager::Current().Scale(item->transform(), scale, SCALE_SECONDS);
}

void BackgroundViewMediator::SetBgShake() {
    if (UIBackgroundItem* item = CurrentItem()) {
        item->ShakeBg();
    }
}

void BackgroundViewMediator::LoadSceneFinish() { SendNotification(Commands::LOAD_SCENE_FINISH); }

}  // namespace flankfist
