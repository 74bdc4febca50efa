#include "game/ui/battle/UIBackgroundItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/battle/RawImageWidget.h"

namespace flankfist {
namespace {

constexpr float SHAKE_X = 20.0f;
constexpr float SHAKE_PASS_SECONDS = 0.05f;
constexpr int SHAKE_PASSES = 4;
constexpr float SETTLE_SECONDS = 0.03f;

}  // namespace

void UIBackgroundItem::Move(float x) {
    for (RawImageWidget* widget : widgets) {
        if (widget != nullptr) {
            widget->Move(x);
        }
    }
}

void UIBackgroundItem::ShakeBg() {
    if (!engine::TweenManager::HasCurrent()) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    _shake.Kill();
    _settle.Kill();
    engine::Transform& tran = transform();
    // Both die with the backdrop's object. The settle is made now, waiting for the passes to end,
    // so that the frames after the blow that shook the backdrop make nothing.
    _shake = tweens.MoveX(tran, SHAKE_X, SHAKE_PASS_SECONDS)
                 .SetEase(engine::Ease::InOutBack)
                 .SetLoops(SHAKE_PASSES, engine::LoopType::Yoyo);
    _settle = tweens.MoveX(tran, 0.0f, SETTLE_SECONDS).SetDelay(SHAKE_PASSES * SHAKE_PASS_SECONDS);
}

}  // namespace flankfist
