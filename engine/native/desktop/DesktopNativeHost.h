#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/INativeHost.h"

namespace engine::native {

// Stands in for the device's side where there is none (window and headless builds, tests): it
// records every call it receives and answers questions from settings the app or a test fills in.
//
// The answer to member `m` of class `C` (a static call or field) or of an object:
// - a handler under "C.m" (class members only), else under "m": a stand-in for a Java method with
//   an effect on the desktop (the analytics log hears "fireBaseOnEvent"); it answers the call;
// - a setting under "C.m" (class members only), else under "m", when it is of the asked kind; a
//   setting of another kind answers an error naming both kinds;
// - with no setting, a fresh stand-in object when an object is asked (so the activity, system
//   services and built effects exist), and otherwise the kind's zero value (0, false, "", no value
//   for a method that answers nothing), as a Java side that knows nothing of the question;
// - a call on, or with, an object this host never answered or has released is an error.
// Set at construction: "android.os.Build$VERSION.SDK_INT" = DEFAULT_API_LEVEL.
class DesktopNativeHost final : public INativeHost {
public:
    // A recent phone: vibration effects with amplitudes are available.
    static constexpr std::int32_t DEFAULT_API_LEVEL = 33;
    // Only the latest calls are kept, so a long headless run does not grow without bound.
    static constexpr std::size_t MAX_RECORDED_CALLS = 4096;

    struct RecordedCall {
        std::string target;   // the class name, or the label of the object called
        ObjectHandle object;  // the object called; invalid for a class member
        std::string member;
        Args args;
        Kind answer = Kind::None;
        bool field = false;  // a static field read rather than a call
    };

    // Answers a call from its arguments; an answer of another kind than asked is the caller's
    // error (engine::native::Call reports it).
    using Handler = std::function<Answer(const Args& args, Kind answer)>;

    DesktopNativeHost();

    void Set(std::string key, Value value);
    // Replaces any handler under `key`; an empty handler removes it.
    void Handle(std::string key, Handler handler);
    void Unset(std::string_view key);
    void SetApiLevel(std::int32_t level);

    Answer Call(const Target& target, std::string_view method, const Args& args, Kind answer) override;
    Answer GetStatic(std::string_view className, std::string_view field, Kind answer) override;
    // Releasing a handle this host does not hold is logged and ignored.
    void Release(ObjectHandle object) override;

    // Oldest first.
    const std::deque<RecordedCall>& calls() const { return _calls; }
    // The recorded calls (not field reads) of methods named `method`, oldest first.
    std::vector<RecordedCall> CallsOf(std::string_view method) const;
    void ClearCalls() { _calls.clear(); }

    // What a stand-in object is: "C.f" for a static field's value, "<target>.m(<args>)" for a
    // call's answer, e.g. "android.os.VibrationEffect.createOneShot(20L, 255)". Empty for a handle
    // this host does not hold.
    std::string LabelOf(ObjectHandle object) const;
    std::size_t liveObjectCount() const { return _objects.size(); }

private:
    void Record(RecordedCall call);
    Answer AnswerFor(std::string_view classKey, std::string_view member, Kind answer, const std::string& label);
    ObjectHandle NewObject(std::string label);

    std::map<std::string, Value, std::less<>> _settings;
    std::map<std::string, Handler, std::less<>> _handlers;
    std::map<std::uint64_t, std::string> _objects;  // live stand-ins and their labels
    std::uint64_t _lastObject = 0;
    std::deque<RecordedCall> _calls;
};

}  // namespace engine::native
