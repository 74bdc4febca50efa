#include "game/feedback/HitText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace flankfist {

void HitText::SetParent(engine::Transform& parent) {
    gameObject().SetParent(&parent.gameObject(), true);
    transform().SetLocalPosition({});
    if (txtHp != nullptr) {
        txtHp->SetSortingOrder(txtHp->sortingOrder() + static_cast<int>(std::trunc(parent.localPosition().z)));
    }
    gameObject().SetActive(false);
}

void HitText::SetPos(engine::Vec3 pos, const std::string& hp, engine::Color col, const HitTextLook& look,
                     float ceiling) {
    const float start = std::min(pos.y + RISE + look.lift, ceiling - MIN_RISE);
    const float halfRise = std::clamp((ceiling - start) * 0.5f, MIN_RISE * 0.5f, RISE);
    engine::Transform& tran = transform();
    tran.SetLocalScale({look.scale, look.scale, look.scale});
    tran.SetLocalPosition({pos.x, start, pos.z});
    if (txtHp != nullptr) {
        txtHp->SetText(hp);
        txtHp->SetColor(col);
        txtHp->SetOutline({0.0f, 0.0f, 0.0f, 1.0f}, look.outline);
        // Its letters are rendered once, at the largest size of the show.
        txtHp->SetGrowth(GROWTH);
    }
    _isUse = true;
    gameObject().SetActive(true);

    // Both halves are made here, on the frame of the blow, the second waiting out the first, so
    // the rest of the show makes nothing. A tween reads its start when it starts, and tweens
    // update in the order they were made: on the frame the halves meet, the first half writes its
    // end before the second half reads it as its start.
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    const float top = start + halfRise;
    const float grown = GROWTH * look.scale;
    tweens.Scale(tran, {grown, grown, grown}, HALF_SHOW_SECONDS);
    tweens.MoveY(tran, top, HALF_SHOW_SECONDS);
    tweens.Scale(tran, {0.0f, 0.0f, 0.0f}, HALF_SHOW_SECONDS).SetDelay(HALF_SHOW_SECONDS);
    // The tweens die with the object, so `this` is alive whenever they complete.
    tweens.MoveY(tran, top + halfRise, HALF_SHOW_SECONDS).SetDelay(HALF_SHOW_SECONDS).OnComplete([this] {
        _isUse = false;
        gameObject().SetActive(false);
    });
}

}  // namespace flankfist
