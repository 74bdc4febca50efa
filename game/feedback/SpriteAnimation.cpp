/*
 * Steps through picture keys by time and puts the current one on a sprite renderer. UpdateSprite
 * shows the frame and sets `mUpdate`, the time the next one is due; OnUpdate waits for that time,
 * moves one step and calls it again. The enabled flag doubles as the playing state, so Play, Pause
 * and the end of a single run all work by switching it.
 */
#include "game/feedback/SpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/GameUtils.h"

namespace flankfist {

void SpriteAnimation::Play() {
    if (frames.empty()) {
        return;
    }
    const int length = static_cast<int>(frames.size());
    const int next = frameIndex + Step();
    // An animation paused midway resumes where it was; only a stopped one-shot with no next frame
    // rewinds. With 5 frames stopped at index 4, next is 5, so it restarts at 0.
    if (!enabled() && !loop && (next < 0 || next >= length)) {
        frameIndex = framerate < 0 ? length - 1 : 0;
    }
    SetEnabled(true);
    UpdateSprite();
}

void SpriteAnimation::Pause() { SetEnabled(false); }

void SpriteAnimation::ResetToBeginning() {
    frameIndex = framerate < 0 ? static_cast<int>(frames.size()) - 1 : 0;
    UpdateSprite();
}

float SpriteAnimation::GetAnimLength() const {
    if (framerate == 0) {
        return 0.0f;
    }
    return static_cast<float>(frames.size()) / static_cast<float>(framerate);
}

void SpriteAnimation::OnUpdate() {
    if (frames.empty()) {
        SetEnabled(false);
        return;
    }
    if (framerate == 0) {
        return;
    }
    const double now = Now();
    if (now <= mUpdate) {
        return;
    }
    mUpdate = now;
    const int length = static_cast<int>(frames.size());
    const int next = frameIndex + Step();
    if (loop || (next >= 0 && next < length)) {
        // Only a looping animation can arrive with `next` outside the list, such as 10 with 10
        // frames.
        frameIndex = GameUtils::RepeatIndex(next, length);
        UpdateSprite();
        return;
    }
    // Disabling comes before the callback so that the callback may call Play: it then finds the
    // animation stopped, rewinds it, and the restart is not undone afterwards.
    SetEnabled(false);
    if (_onComplete) {
        _onComplete();
    }
}

double SpriteAnimation::Now() const { return ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time(); }

void SpriteAnimation::UpdateSprite() {
    if (mSprite == nullptr) {
        mSprite = gameObject().GetComponent<engine::SpriteRenderer>();
        if (mSprite == nullptr) {
            SetEnabled(false);
            return;
        }
    }
    if (framerate != 0) {
        // Counted from now rather than from the previous due time, so a long frame delays the
        // animation instead of skipping pictures. At 20 frames per second the next one is due 0.05
        // s later.
        mUpdate = Now() + 1.0 / framerate;
    }
    // The index can be out of range: it is public, and ResetToBeginning yields -1 for a backwards
    // animation without frames.
    if (frameIndex >= 0 && frameIndex < static_cast<int>(frames.size())) {
        mSprite->SetPicture(frames[static_cast<std::size_t>(frameIndex)]);
    }
}

}  // namespace flankfist
