/*
 * Eases a scrollbar, or failing that a scroll rect, to a page position over several frames and
 * reports the page where it stops. A press or drag start clears mNeedMove; a release or page
 * button sets mTargetValue and raises the flag again, and Update then springs towards the target
 * until it is close.
 */
#include "game/ui/main/SliderControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

// Distance in normalized scroll units at which a snap counts as finished; Update then writes the
// exact target.
constexpr float ARRIVED = 0.01f;

// A critically damped spring towards `target` that settles in about `smoothTime` seconds;
// `velocity` carries over between frames and never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    // With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and decay about 0.67, so a start from
    // rest at 0 towards 0.5 first lands near 0.03.
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Passing the target, or starting on it, ends exactly there with zero velocity.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

void SliderControl::Awake() {
    for (std::size_t page = 0; page < pageButtons.size(); ++page) {
        if (pageButtons[page] != nullptr) {
            pageButtons[page]->onClick.AddListener([this, page] { OnButtonClick(static_cast<int>(page)); });
        }
    }
}

void SliderControl::OnPointerDown() { mNeedMove = false; }

void SliderControl::OnPointerUp() {
    mTargetValue = value() <= 0.25f ? 0.0f : 0.5f;
    // The spring starts from rest, so speed left over from an interrupted snap does not carry into
    // this one.
    mMoveSpeed = 0.0f;
    mNeedMove = true;
}

void SliderControl::OnButtonClick(int value) {
    if (value >= 0 && value <= 4 && itemCount > 1.0f) {
        // With the default itemCount of 3, page 1 becomes 1 / 2 = 0.5. The itemCount check keeps
        // the divisor above zero.
        mTargetValue = static_cast<float>(value) / (itemCount - 1.0f);
    } else {
        MrgLog::LogError("!!!!!");
    }
    mNeedMove = true;
}

void SliderControl::TurnToPageNow(int page) {
    OnButtonClick(page);
    // Writing the position first puts value() at the target, so the Update call below takes its
    // arrived branch instead of a spring step.
    if (m_Scrollbar != nullptr) {
        m_Scrollbar->SetValue(mTargetValue);
    } else if (m_ScrollRect != nullptr) {
        m_ScrollRect->SetHorizontalNormalizedPosition(mTargetValue);
    }
    mMoveSpeed = 0.0f;
    Update();  // arrived: stops and names the page
}

void SliderControl::OnPointerDown(engine::PointerEventData& /*data*/) { OnPointerDown(); }
void SliderControl::OnPointerUp(engine::PointerEventData& /*data*/) { OnPointerUp(); }
void SliderControl::OnBeginDrag(engine::PointerEventData& /*data*/) { OnPointerDown(); }
void SliderControl::OnEndDrag(engine::PointerEventData& /*data*/) { OnPointerUp(); }

float SliderControl::value() const {
    if (m_Scrollbar != nullptr) {
        return m_Scrollbar->value();
    }
    if (m_ScrollRect != nullptr) {
        return m_ScrollRect->horizontalNormalizedPosition();
    }
    return mTargetValue;
}

void SliderControl::Update() {
    if (!mNeedMove) {
        return;
    }
    const float current = value();
    float next = mTargetValue;
    const bool arrived = std::fabs(current - mTargetValue) < ARRIVED;
    if (!arrived) {
        next = SmoothDamp(current, mTargetValue, mMoveSpeed, SMOOTH_TIME, engine::Time::deltaTime());
    }
    if (m_Scrollbar != nullptr) {
        m_Scrollbar->SetValue(next);
    } else if (m_ScrollRect != nullptr) {
        m_ScrollRect->SetHorizontalNormalizedPosition(next);
    }
    if (!arrived) {
        return;
    }
    // Cleared before the action runs, so a new snap started by the action is not cancelled. The
    // exact comparisons work because 1 / 2 has no rounding error in a float; a target of 1 comes
    // to rest without calling the action.
    mNeedMove = false;
    if (action && mTargetValue == 0.0f) {
        action(0);
    } else if (action && mTargetValue == 0.5f) {
        action(1);
    }
}

}  // namespace flankfist
