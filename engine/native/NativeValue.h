#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The values that cross to the host app's side and back. Each alternative stands for one host
// type, so a host can pick the method overload and its answer type from them alone: Int is a
// 32-bit int, Long a 64-bit one, and the arrays are arrays of those.
namespace engine::native {

// A host-side object the game holds: an activity, a system service, an effect it built. The id is
// given by the host that answered it and means nothing to any other host. The host keeps the
// object alive until it is released (engine::native::Release), so whoever receives a handle in an
// answer owns it and releases it when done.
struct ObjectHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// In the order of Value's alternatives.
enum class Kind { None, Int, Long, Float, Bool, String, LongArray, IntArray, Object, StringArray };

using Value = std::variant<std::monostate, std::int32_t, std::int64_t, float, bool, std::string,
                           std::vector<std::int64_t>, std::vector<std::int32_t>, ObjectHandle,
                           std::vector<std::string>>;
using Args = std::vector<Value>;

Kind KindOf(const Value& value);
// "none", "int", "long", "float", "bool", "string", "long[]", "int[]", "object", "string[]".
const char* KindName(Kind kind);
// The kind's empty value: 0, false, "", an empty array, an invalid handle.
Value ZeroOf(Kind kind);
// For logs and test messages: 20L, 255, "vibrator", [0L, 20L], object#3, ["gold", "level"].
std::string Describe(const Value& value);

// What a call answered. When ok() the value has the kind that was asked for (engine::native::Call
// checks it), so Get<T>() of that kind's type never returns null.
struct Answer {
    Value value;
    std::string error;  // empty when the call succeeded

    bool ok() const { return error.empty(); }
    template <class T>
    const T* Get() const {
        return ok() ? std::get_if<T>(&value) : nullptr;
    }

    static Answer Of(Value value) { return Answer{std::move(value), {}}; }
    static Answer Failed(std::string error) { return Answer{std::monostate{}, std::move(error)}; }
};

}  // namespace engine::native
