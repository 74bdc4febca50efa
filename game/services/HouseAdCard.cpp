/*
 * Runs one ad card frame by frame until it closes. Update advances the clock and either counts
 * down to the close button or fills the bar; Close, reached from a button or a full bar, reports
 * the result once.
 */
#include "game/services/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/HouseAdScreen.h"

namespace flankfist {

void HouseAdCard::Update() {
    if (_done) return;
    _seconds += engine::Time::unscaledDeltaTime();
    if (kind == engine::ads::HouseAdKind::Interstitial) {
        // After 0.4 s, 2.6 s are left, which rounds up to "Close in 3"; the text thus never shows
        // 0.
        const float left = HouseAdScreen::CLOSE_DELAY - _seconds;
        if (left > 0.0f) {
            countdown->SetText("Close in " + std::to_string(static_cast<int>(std::ceil(left))));
        } else if (!closeButton->gameObject().activeSelf()) {
            countdown->SetText("");
            closeButton->gameObject().SetActive(true);
        }
        return;
    }
    // After 2 s of 5 the share is 0.4, so a 700-wide bar is filled to 280. The cap keeps a long
    // frame from overfilling it.
    const float share = std::min(1.0f, _seconds / HouseAdScreen::VIDEO_SECONDS);
    progress->SetSizeDelta({barWidth * share, progress->sizeDelta().y});
    if (share >= 1.0f) Close(true);
}

void HouseAdCard::Close(bool completed) {
    if (_done) return;
    // Set before the callback runs, so a second tap or a later Update cannot report again.
    _done = true;
    engine::trace::Emit("house_ad", [&] {
        engine::trace::Fields f;
        f["kind"] = kind == engine::ads::HouseAdKind::Interstitial ? "interstitial" : "rewarded";
        f["state"] = "closed";
        f["completed"] = completed;
        return f;
    });
    // The card sits directly under its canvas, so destroying the parent removes the whole ad;
    // without a parent only the card itself goes.
    engine::GameObject* canvas = gameObject().parent();
    engine::GameObject::Destroy(canvas != nullptr ? *canvas : gameObject());
    if (closed) closed(completed);
}

}  // namespace flankfist
