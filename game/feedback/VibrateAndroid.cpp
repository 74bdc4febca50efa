/*
 * Sends pulses to the device's vibrator through host calls and mirrors patterns and amplitude
 * pulses to the rumble. Haptic picks a duration or pattern; SendOneShot and SendWaveform play the
 * rumble, then choose by API level between a plain `vibrate` call and an effect built first by
 * BuildEffect; CallVibrator makes the final host call. The handles and the API level live in one
 * static HostSide that is reset when the host changes, so it is reached through SideOfCurrentHost.
 */
#include "game/feedback/VibrateAndroid.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <type_traits>

#include "engine/core/Rumble.h"
#include "engine/native/Device.h"
#include "engine/native/INativeHost.h"
#include "engine/trace/Trace.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

namespace native = engine::native;

static_assert(std::is_same_v<int, std::int32_t>, "amplitudes cross to the host as 32-bit ints");

// What the current host answered: CurrentActivity, AndroidVibrator, the last VibrationEffect
// built and _sdkVersion. Handles mean something only to the host that gave them, so all of it is
// dropped when another host becomes current.
struct HostSide {
    std::uint64_t hostId = 0;
    native::ObjectHandle activity;
    native::ObjectHandle vibrator;
    native::ObjectHandle effect;
    int sdkVersion = -1;  // -1: not read yet
};

// The reset does not release the old handles, since the current host is not the one that gave
// them.
HostSide& SideOfCurrentHost() {
    static HostSide side;
    const std::uint64_t current = native::CurrentHostId();
    if (side.hostId != current) {
        side = HostSide{};
        side.hostId = current;
    }
    return side;
}

// An object answer that is ok and names an object; a null answer from the host counts as failed.
native::ObjectHandle ObjectOf(const native::Answer& answer, std::string_view what) {
    if (!answer.ok()) {
        MrgLog::LogError("VibrateAndroid: ", what, " failed: ", answer.error);
        return {};
    }
    const native::ObjectHandle object = *answer.Get<native::ObjectHandle>();
    if (!object.valid()) {
        MrgLog::LogError("VibrateAndroid: ", what, " answered no object");
    }
    return object;
}

// Looks up the activity, then its vibrator service. A step that fails stores an invalid handle, so
// the next call repeats that step; an activity already found is kept and just the service is asked
// for again.
native::ObjectHandle Vibrator() {
    HostSide& side = SideOfCurrentHost();
    if (side.vibrator.valid()) {
        return side.vibrator;
    }
    if (!side.activity.valid()) {
        side.activity = ObjectOf(
            native::GetStatic(native::PLAYER_CLASS, native::CURRENT_ACTIVITY_FIELD, native::Kind::Object),
            "reading the current activity");
        if (!side.activity.valid()) {
            return {};
        }
    }
    side.vibrator = ObjectOf(native::Call(native::Target::Object(side.activity), "getSystemService",
                                          {std::string(VibrateAndroid::VIBRATOR_SERVICE)}, native::Kind::Object),
                             "getSystemService(\"vibrator\")");
    return side.vibrator;
}

// True when the host accepted the call, which is what Haptic relies on to decide whether to trace
// the pulse.
bool CallVibrator(std::string_view method, const native::Args& args) {
    const native::ObjectHandle vibrator = Vibrator();
    if (!vibrator.valid()) {
        return false;
    }
    const native::Answer answer = native::Call(native::Target::Object(vibrator), method, args, native::Kind::None);
    if (!answer.ok()) {
        MrgLog::LogError("VibrateAndroid: ", method, " failed: ", answer.error);
    }
    return answer.ok();
}

// Builds an effect with a static factory of VibrationEffect and keeps it as the last one built,
// releasing the one before (only the vibrator held it, for the pulse it already started).
native::ObjectHandle BuildEffect(std::string_view factory, const native::Args& args) {
    const native::ObjectHandle effect =
        ObjectOf(native::Call(native::Target::Class(VibrateAndroid::VIBRATION_EFFECT_CLASS), factory, args,
                              native::Kind::Object),
                 factory);
    // A failed build leaves the earlier effect in place. On success the old handle is released
    // before it is overwritten, as afterwards nothing here would hold it.
    if (effect.valid()) {
        HostSide& side = SideOfCurrentHost();
        native::Release(side.effect);
        side.effect = effect;
    }
    return effect;
}

bool VibrateWithEffect(std::string_view factory, const native::Args& args) {
    const native::ObjectHandle effect = BuildEffect(factory, args);
    // The && keeps an effect that could not be built from reaching the vibrator.
    return effect.valid() && CallVibrator("vibrate", {effect});
}

bool HasAmplitudes() { return VibrateAndroid::AndroidSDKVersion() >= VibrateAndroid::AMPLITUDE_API_LEVEL; }

// Null for a value outside the enum; Haptic returns in its default case before such a value could
// get here.
const char* TypeName(VibrateTypes type) {
    switch (type) {
        case VibrateTypes::Selection: return "Selection";
        case VibrateTypes::Success: return "Success";
        case VibrateTypes::Warning: return "Warning";
        case VibrateTypes::Failure: return "Failure";
        case VibrateTypes::LightImpact: return "LightImpact";
        case VibrateTypes::MediumImpact: return "MediumImpact";
        case VibrateTypes::HeavyImpact: return "HeavyImpact";
        case VibrateTypes::LightMoveImpact: return "LightMoveImpact";
    }
    return nullptr;
}

// Pauses count too: the success pattern is 0 + 20 + 20 + 300 = 340 ms. The 64-bit start value
// keeps the whole sum 64-bit.
std::int64_t TotalLength(const std::vector<std::int64_t>& pattern) {
    return std::accumulate(pattern.begin(), pattern.end(), std::int64_t{0});
}

// The pulse's amplitude (1…255, the device's range) as a share of the strongest rumble.
float Strength(int amplitude) { return std::clamp(amplitude, 0, 255) / 255.0f; }

// A waveform's off/on timings as rumble segments: even entries are pauses, odd ones pulses at their
// amplitude (full strength when none is given). A repeating waveform is played once.
std::vector<engine::rumble::Segment> RumbleOf(const std::vector<std::int64_t>& pattern, const std::vector<int>* amplitudes) {
    std::vector<engine::rumble::Segment> segments;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Parity comes from the index in the pattern, so dropping zero-length entries below does
        // not swap pauses and pulses. The success pattern {0, 20, 20, 300} becomes 20 ms at 1.0,
        // 20 ms at 0 and 300 ms at 1.0.
        const bool on = i % 2 == 1;
        // An amplitude given for a pause is ignored, and a pulse past the end of a short amplitude
        // list plays at full strength.
        const float strength =
            !on ? 0.0f : amplitudes != nullptr && i < amplitudes->size() ? Strength((*amplitudes)[i]) : 1.0f;
        if (pattern[i] > 0) segments.push_back({static_cast<int>(pattern[i]), strength});
    }
    return segments;
}

}  // namespace

void VibrateAndroid::Haptic(VibrateTypes type) {
    std::int64_t ms = 0;
    bool sent = false;
    switch (type) {
        case VibrateTypes::Selection:
        case VibrateTypes::LightImpact:
        case VibrateTypes::LightMoveImpact:
            ms = LightDuration;
            sent = SendOneShot(LightDuration, LightAmplitude);
            break;
        case VibrateTypes::MediumImpact:
            ms = MediumDuration;
            sent = SendOneShot(MediumDuration, MediumAmplitude);
            break;
        case VibrateTypes::HeavyImpact:
            ms = HeavyDuration;
            sent = SendOneShot(HeavyDuration, HeavyAmplitude);
            break;
        case VibrateTypes::Success:
            ms = TotalLength(_successPattern);
            sent = SendWaveform(_successPattern, &_successPatternAmplitude, -1);
            break;
        case VibrateTypes::Warning:
            ms = TotalLength(_warningPattern);
            sent = SendWaveform(_warningPattern, &_warningPatternAmplitude, -1);
            break;
        case VibrateTypes::Failure:
            ms = TotalLength(_failurePattern);
            sent = SendWaveform(_failurePattern, &_failurePatternAmplitude, -1);
            break;
        // Reached when an integer outside the enum was cast to VibrateTypes; returning here keeps
        // it from the trace below.
        default:
            MrgLog::LogWarning("VibrateAndroid: no haptic type ", static_cast<int>(type), "; nothing vibrates");
            return;
    }
    // A pulse the host did not accept leaves no trace line. For a waveform `ms` is the length of
    // the whole pattern, pauses included, such as 460 for a failure.
    if (sent) {
        engine::trace::Emit("vibrate", [&] { return engine::trace::Fields{{"type", TypeName(type)}, {"ms", ms}}; });
    }
}

// The plain timed call at any API level; it does not pass through SendOneShot, so no effect is
// built.
void VibrateAndroid::AndroidVibrate(std::int64_t ms) { CallVibrator("vibrate", {ms}); }

void VibrateAndroid::AndroidVibrate(std::int64_t ms, int amplitude) { SendOneShot(ms, amplitude); }

void VibrateAndroid::AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    // Null amplitudes lead to the createWaveform form without them, and to full-strength pulses in
    // the rumble.
    SendWaveform(pattern, nullptr, repeat);
}

void VibrateAndroid::AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                    int repeat) {
    SendWaveform(pattern, &amplitudes, repeat);
}

void VibrateAndroid::AndroidCancelVibrations() { CallVibrator("cancel", {}); }

void VibrateAndroid::Vibrate() { AndroidVibrate(MediumDuration); }

void VibrateAndroid::Vib() { engine::native::VibrateDevice(); }

int VibrateAndroid::AndroidSDKVersion() {
    HostSide& side = SideOfCurrentHost();
    if (side.sdkVersion != -1) {
        return side.sdkVersion;
    }
    const native::Answer answer =
        native::GetStatic(native::BUILD_VERSION_CLASS, native::SDK_INT_FIELD, native::Kind::Int);
    if (!answer.ok()) {
        MrgLog::LogError("VibrateAndroid: reading the API level failed: ", answer.error);
        return -1;
    }
    side.sdkVersion = *answer.Get<std::int32_t>();
    return side.sdkVersion;
}

bool VibrateAndroid::SendOneShot(std::int64_t ms, int amplitude) {
    // The rumble is started before the host is asked, so it does not depend on the vibrator being
    // reachable.
    engine::rumble::Play({{static_cast<int>(ms), Strength(amplitude)}});
    if (!HasAmplitudes()) {
        return CallVibrator("vibrate", {ms});
    }
    return VibrateWithEffect("createOneShot", {ms, amplitude});
}

// Picks one of three host forms: plain `vibrate` with pattern and repeat below level 26, where
// amplitudes are dropped, or createWaveform with or without amplitudes from 26 on. `repeat` is
// passed in each of them, while the rumble gets the pattern a single time.
bool VibrateAndroid::SendWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>* amplitudes,
                                  int repeat) {
    engine::rumble::Play(RumbleOf(pattern, amplitudes));
    if (!HasAmplitudes()) {
        return CallVibrator("vibrate", {pattern, repeat});
    }
    if (amplitudes) {
        return VibrateWithEffect("createWaveform", {pattern, *amplitudes, repeat});
    }
    return VibrateWithEffect("createWaveform", {pattern, repeat});
}

}  // namespace flankfist
