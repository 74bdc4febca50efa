/*
 * Limits how often the game's haptic pulses are sent. Light, Medium, Heavy and LightDelay ask
 * IsCan about their channel and pass a type to VibrateAndroid when it answers true; IsCan keeps
 * the last send time per channel in the static `_time`. The three vibrator methods skip that gate
 * and go through CallActivity to the app's activity.
 */
#include "game/feedback/VibrateUtil.h"

#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/native/Device.h"
#include "engine/native/INativeHost.h"
#include "game/feedback/VibrateAndroid.h"
#include "game/progress/GameGlobalData.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

namespace native = engine::native;

// The activity is asked for on every call (it may be recreated between calls) and released after.
void CallActivity(std::string_view method, const native::Args& args, native::Kind answer) {
    const native::Answer activity =
        native::GetStatic(native::PLAYER_CLASS, native::CURRENT_ACTIVITY_FIELD, native::Kind::Object);
    if (!activity.ok() || !activity.Get<native::ObjectHandle>()->valid()) {
        MrgLog::LogError("VibrateUtil: ", method, " skipped, no activity: ",
                         activity.ok() ? std::string("the host answered none") : activity.error);
        return;
    }
    const native::ObjectHandle handle = *activity.Get<native::ObjectHandle>();
    const native::Answer result = native::Call(native::Target::Object(handle), method, args, answer);
    if (!result.ok()) {
        MrgLog::LogError("VibrateUtil: ", method, " failed: ", result.error);
    }
    // Reached after success and failure alike, so a failed call does not leave the activity held.
    native::Release(handle);
}

}  // namespace

void VibrateUtil::Light() {
    if (IsCan(0)) {
        VibrateAndroid::Haptic(VibrateTypes::LightImpact);
    }
}

void VibrateUtil::Medium() {
    if (IsCan(1)) {
        VibrateAndroid::Haptic(VibrateTypes::MediumImpact);
    }
}

void VibrateUtil::Heavy() {
    if (IsCan(2)) {
        VibrateAndroid::Haptic(VibrateTypes::HeavyImpact);
    }
}

void VibrateUtil::LightDelay() {
    if (IsCan(2)) {
        VibrateAndroid::Haptic(VibrateTypes::LightMoveImpact);
    }
}

void VibrateUtil::SetIsVibrate(bool /*isVibrate*/) {}

void VibrateUtil::ShowVibrator(const std::vector<std::int64_t>& pattern) {
    CallActivity("showVibrator", {pattern}, native::Kind::Bool);
}

void VibrateUtil::ShowVibratorNoDelay(std::int64_t ms) {
    CallActivity("showVibratorNoDelay", {ms}, native::Kind::None);
}

void VibrateUtil::CancelVibrator() { CallActivity("cancelVibrator", {}, native::Kind::Bool); }

// Times left from an earlier world would block the channels: last 120 and now 1 give -119, which
// is below 0.05.
void VibrateUtil::ResetThrottle() { _time = {0.0, 0.0, 0.0}; }

// Answering true also uses up the channel's interval, so call this only right before sending.
bool VibrateUtil::IsCan(int i) {
    if (!GameGlobalData::IsShake) {
        return false;
    }
    if (!engine::World::HasCurrent()) {
        MrgLog::LogError("VibrateUtil: no game time without a running world; pulse skipped");
        return false;
    }
    const double now = engine::Time::time();
    double& last = _time[static_cast<std::size_t>(i)];
    // A refusal leaves `last` alone: after a pulse at 1.00 a call at 1.03 is refused and one at
    // 1.06 passes, so steady calls cannot starve the channel.
    if (now - last < _interval) {
        return false;
    }
    last = now;
    return true;
}

}  // namespace flankfist
