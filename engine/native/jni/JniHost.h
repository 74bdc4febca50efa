#pragma once

#include <jni.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/native/INativeHost.h"

namespace engine::native::jni {

// The class whose native method carries the app's messages to the game (java/).
inline constexpr std::string_view BRIDGE_CLASS = "org.flankfist.engine.NativeBridge";

// The phone's native host: calls the app's Java classes through JNI.
//
// A call names its class as Java does ("android.os.Build$VERSION"); classes are loaded through the
// class loader of the app's bridge class, so the app's own classes are found also from a native
// thread. The JNI signature comes from the kinds of the arguments and the answer: Int I, Long J,
// Float F, Bool Z, String Ljava/lang/String;, the arrays [J [I [Ljava/lang/String;, None V. Where
// an object is passed or asked for, its Java type is not known from the kind, so the method is
// the class's public method of that name whose parameters take the arguments given.
//
// Every failure is that call's error and leaves the VM usable: a Java exception (its text), a
// class, method or field that does not exist, a text that is not UTF-8, an object this host never
// answered or has released, a call from another thread than the one that made the host. Object
// answers are kept as global references until released; a null object answers an invalid handle,
// a null string or array an empty one.
class JniHost final : public INativeHost {
public:
    // On the game's main thread, which must be attached to `vm`: it is the only thread calls are
    // made on. Registers NativeBridge.sendMessage, which hands each message to
    // engine::native::SendMessage. Answers null, and `error` why, when the bridge class is missing.
    static std::unique_ptr<JniHost> Create(JavaVM* vm, std::string& error);
    ~JniHost() override;

    Answer Call(const Target& target, std::string_view method, const Args& args, Kind answer) override;
    Answer GetStatic(std::string_view className, std::string_view field, Kind answer) override;
    // A handle this host does not hold is ignored.
    void Release(ObjectHandle object) override;

    std::size_t liveObjectCount() const { return _objects.size(); }

private:
    JniHost(JNIEnv* env, jobject loader);

    // Empty on the thread that made the host, else the error a call from here answers.
    std::string WrongThread() const;
    // A global reference kept by this host; null, and `error` set, when the class cannot be had.
    jclass ClassNamed(std::string_view name, std::string& error);
    // The object behind `handle`: null for an invalid handle; `error` set for one not held.
    jobject ObjectOf(ObjectHandle handle, std::string& error) const;
    // Keeps `local` (a local reference, or null) under a new handle.
    ObjectHandle Keep(jobject local);
    Answer Invoke(jclass cls, jobject self, std::string_view method, const Args& args, Kind answer);
    Answer ValueOf(jvalue result, Kind answer);

    JNIEnv* _env;
    std::thread::id _thread;
    jobject _loader;                                    // global reference
    std::map<std::string, jclass, std::less<>> _classes;  // global references, by Java name
    std::map<std::uint64_t, jobject> _objects;          // global references, by handle id
    std::uint64_t _lastObject = 0;
};

}  // namespace engine::native::jni
