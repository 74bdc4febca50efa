/*
 * Plays the device's side on the desktop from configured handlers and settings, and keeps a
 * bounded record of what was asked. Call records the request, checks that the objects involved are
 * held, then tries a handler and finally AnswerFor, which looks for a setting and otherwise makes
 * up a default. GetStatic goes to AnswerFor without consulting handlers. Objects exist only as an
 * id and a label in _objects, added by NewObject and removed by Release.
 */
#include "engine/native/desktop/DesktopNativeHost.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/native/Device.h"

namespace engine::native {
namespace {

std::string ArgsText(const Args& args) {
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += Describe(args[i]);
    }
    return text;
}

}  // namespace

DesktopNativeHost::DesktopNativeHost() { SetApiLevel(DEFAULT_API_LEVEL); }

void DesktopNativeHost::Set(std::string key, Value value) { _settings[std::move(key)] = std::move(value); }

void DesktopNativeHost::Handle(std::string key, Handler handler) {
    if (handler) {
        _handlers[std::move(key)] = std::move(handler);
    } else {
        // An empty handler unregisters the key, so calls to it fall back to settings and defaults.
        _handlers.erase(key);
    }
}

void DesktopNativeHost::Unset(std::string_view key) {
    const auto it = _settings.find(key);
    if (it != _settings.end()) {
        _settings.erase(it);
    }
}

void DesktopNativeHost::SetApiLevel(std::int32_t level) {
    // Builds the same "class.field" key that AnswerFor looks up for GetStatic. The value is stored
    // as an Int, so asking for it as a Long fails.
    Set(std::string(BUILD_VERSION_CLASS) + "." + std::string(SDK_INT_FIELD), level);
}

Answer DesktopNativeHost::Call(const Target& target, std::string_view method, const Args& args, Kind answer) {
    std::string targetLabel = target.isClass() ? target.className : LabelOf(target.object);
    // Recorded before the checks, so refused calls show up in the record as well.
    Record({targetLabel, target.object, std::string(method), args, answer, false});

    // An empty label means the object is not held, since the labels given to NewObject contain at
    // least a dot.
    if (!target.isClass() && targetLabel.empty()) {
        return Answer::Failed("object#" + std::to_string(target.object.id) + " is not held by this host");
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const ObjectHandle* object = std::get_if<ObjectHandle>(&args[i]);
        if (object && LabelOf(*object).empty()) {
            return Answer::Failed("argument " + std::to_string(i + 1) + " is object#" + std::to_string(object->id) +
                                  ", which this host does not hold");
        }
    }
    // Object targets have no class key, so their handlers and settings are found by the bare
    // method name alone.
    const std::string_view classKey = target.isClass() ? std::string_view(target.className) : std::string_view();
    auto handler = _handlers.end();
    if (!classKey.empty()) {
        handler = _handlers.find(std::string(classKey) + "." + std::string(method));
    }
    // The more specific key wins: "SomeClass.vibrate" is tried before "vibrate".
    if (handler == _handlers.end()) {
        handler = _handlers.find(method);
    }
    if (handler != _handlers.end()) {
        // The handler's answer is passed on unchecked; the free function Call compares its kind
        // with the one asked for.
        return handler->second(args, answer);
    }
    // The label becomes the name of an object created by this call, so labels grow along a chain
    // of calls, as in "A.make(5).build()".
    return AnswerFor(classKey, method, answer, targetLabel + "." + std::string(method) + "(" + ArgsText(args) + ")");
}

Answer DesktopNativeHost::GetStatic(std::string_view className, std::string_view field, Kind answer) {
    Record({std::string(className), {}, std::string(field), {}, answer, true});
    return AnswerFor(className, field, answer, std::string(className) + "." + std::string(field));
}

void DesktopNativeHost::Release(ObjectHandle object) {
    if (_objects.erase(object.id) == 0) {
        log::Warning("DesktopNativeHost: release of object#" + std::to_string(object.id) +
                     ", which this host does not hold; ignored");
    }
}

std::vector<DesktopNativeHost::RecordedCall> DesktopNativeHost::CallsOf(std::string_view method) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : _calls) {
        // Static field reads share the record but are left out here, even if a field has the
        // method's name.
        if (!call.field && call.member == method) {
            found.push_back(call);
        }
    }
    return found;
}

std::string DesktopNativeHost::LabelOf(ObjectHandle object) const {
    const auto it = _objects.find(object.id);
    return it == _objects.end() ? std::string() : it->second;
}

void DesktopNativeHost::Record(RecordedCall call) {
    // When the record is full the oldest entry makes way, so CallsOf sees only the latest
    // MAX_RECORDED_CALLS requests.
    if (_calls.size() == MAX_RECORDED_CALLS) {
        _calls.pop_front();
    }
    _calls.push_back(std::move(call));
}

Answer DesktopNativeHost::AnswerFor(std::string_view classKey, std::string_view member, Kind answer,
                                    const std::string& label) {
    auto setting = _settings.end();
    if (!classKey.empty()) {
        setting = _settings.find(std::string(classKey) + "." + std::string(member));
    }
    if (setting == _settings.end()) {
        setting = _settings.find(member);
    }
    if (setting != _settings.end()) {
        const Kind held = KindOf(setting->second);
        // Settings are not converted: a mismatch is an error that names the key, which shows
        // whether the class key or the bare one matched.
        if (held != answer) {
            return Answer::Failed("setting \"" + setting->first + "\" is " + KindName(held) + " but " +
                                  KindName(answer) + " was asked");
        }
        return Answer::Of(setting->second);
    }
    if (answer == Kind::Object) {
        // Each such answer is a new object, even for a repeated call, and stays in _objects until
        // it is released.
        return Answer::Of(NewObject(label));
    }
    return Answer::Of(ZeroOf(answer));
}

ObjectHandle DesktopNativeHost::NewObject(std::string label) {
    // Ids count up and are not reused after a release, so an old handle does not come to name a
    // newer object.
    const ObjectHandle handle{++_lastObject};
    _objects.emplace(handle.id, std::move(label));
    return handle;
}

}  // namespace engine::native
