/*
 * Polls the animator on Update and fires a one-time finish when the watched state reaches
 * normalised time 1. _IsPause is the latch: a finish sets it and a Play that reaches the animator
 * clears it, so one playthrough reports once.
 */
#include "game/feedback/AnimatorWidget.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "game/base/MrgLog.h"

namespace flankfist {

void AnimatorWidget::Awake() {
    if (Animer == nullptr) {
        Animer = gameObject().GetComponent<engine::FrameAnimator>();
    }
    _LayerIndex = 0;
    _IsPause = false;
}

void AnimatorWidget::Update() {
    if (_IsPause || Animer == nullptr) {
        return;
    }
    if (Animer->GetCurrentAnimatorStateInfo(_LayerIndex).normalizedTime < 1.0f) {
        return;
    }
    // Set before the callback, so a Play inside it can clear the latch and start a new watch.
    _IsPause = true;
    if (finishCallback) {
        // Cleared before the call: the callback may arm a new one.
        std::function<void()> callback = std::move(finishCallback);
        finishCallback = nullptr;
        callback();
    }
    // Applies even if the callback has just started another state.
    if (IsDestory) {
        engine::GameObject::Destroy(gameObject());
    }
}

void AnimatorWidget::Play(const std::string& name) {
    if (Animer == nullptr) {
        return;
    }
    if (!Animer->enabled()) {
        Animer->SetEnabled(true);
    }
    if (gameObject().activeInHierarchy()) {
        Animer->Play(name);
        _IsPause = false;
    }
}

void AnimatorWidget::Play(const std::string& name, std::function<void()> callback) {
    // Stored before playing, so if the animator is missing or the object inactive, the callback
    // stays pending.
    finishCallback = std::move(callback);
    Play(name);
}

// Stops only the animator; _IsPause is unchanged, so isPaused does not report this.
void AnimatorWidget::Pause() {
    if (Animer != nullptr) {
        Animer->SetEnabled(false);
    }
}

void AnimatorWidget::Recover() {
    if (Animer != nullptr) {
        Animer->SetEnabled(true);
    }
}

void AnimatorWidget::AddStateInfo(int layerIndex) {
    const int layers = Animer != nullptr ? Animer->layerCount() : 0;
    // A layer count of n allows indices 0 … n − 1; n itself is refused too (it would read nothing).
    if (layerIndex < 0 || layerIndex >= layers) {
        _LayerIndex = 0;
        MrgLog::LogError("动画层数错误：", layerIndex);
        return;
    }
    _LayerIndex = layerIndex;
}

}  // namespace flankfist
