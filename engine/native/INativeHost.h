#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/native/NativeValue.h"

// Calls to the host app's own side (on the device, its Java code): a class's static members or an
// object's methods, by member name, with typed arguments and a typed answer. One host is current
// at a time: the desktop host (native/desktop) in window and headless builds and in tests, the JNI
// host on the device. Game code goes through the free functions at the end, which also cope with
// no host being installed. Main thread only.
namespace engine::native {

// What a call is addressed to: the static members of a class, named as the host names it
// ("android.os.VibrationEffect"), or an object the host answered earlier.
struct Target {
    std::string className;  // a class target
    ObjectHandle object;    // an object target

    static Target Class(std::string_view name) { return Target{std::string(name), {}}; }
    static Target Object(ObjectHandle handle) { return Target{{}, handle}; }
    bool isClass() const { return !object.valid(); }
};

class INativeHost {
public:
    virtual ~INativeHost();
    INativeHost(const INativeHost&) = delete;
    INativeHost& operator=(const INativeHost&) = delete;

    // The host made most recently and still alive.
    static INativeHost& Current();
    static bool HasCurrent();

    // Calls `method` with `args` on `target` and answers a value of kind `answer` (None for a
    // method that answers nothing), or an error naming what failed. Never throws.
    virtual Answer Call(const Target& target, std::string_view method, const Args& args, Kind answer) = 0;
    // Reads the static field `field` of the class `className`.
    virtual Answer GetStatic(std::string_view className, std::string_view field, Kind answer) = 0;
    // The game no longer needs `object`; its handle names nothing afterwards.
    virtual void Release(ObjectHandle object) = 0;

    // Unique within the process, so a cache of this host's handles can tell that the host it was
    // filled from has been replaced (handles from one host mean nothing to the next).
    std::uint64_t instanceId() const { return _instanceId; }

protected:
    // The new host becomes current; its destructor makes the one before it current again.
    INativeHost();

private:
    INativeHost* _previous = nullptr;
    std::uint64_t _instanceId = 0;
};

// Through the current host. With no host installed the answer is an error. An ok answer of
// another kind than asked is turned into an error, so a caller may trust Get<T>() of an ok answer.
Answer Call(const Target& target, std::string_view method, const Args& args, Kind answer);
Answer GetStatic(std::string_view className, std::string_view field, Kind answer);
// An invalid handle, or no host, is left alone.
void Release(ObjectHandle object);
// instanceId() of the current host; 0 with none.
std::uint64_t CurrentHostId();

}  // namespace engine::native
