#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine::mvc {

// A named message with an optional body of any copyable type. Text bodies are always held as
// std::string (a literal or a string_view is copied), so receivers ask for std::string.
// A body is only ever read as the type it was sent with: Body<T>() checks, never converts.
class Notification {
public:
    explicit Notification(std::string name) : _name(std::move(name)) {}

    template <class T>
    Notification(std::string name, T&& body) : _name(std::move(name)), _body(Box(std::forward<T>(body))) {}

    const std::string& name() const { return _name; }
    bool hasBody() const { return _body.has_value(); }

    // The body when it is a T. Without a body: nullptr, quietly (a missing body is a normal case).
    // With a body of another type: nullptr, and an error naming the notification, the expected and
    // the actual type is logged.
    template <class T>
    const T* Body() const {
        if (!_body.has_value()) {
            return nullptr;
        }
        if (const T* body = std::any_cast<T>(&_body)) {
            return body;
        }
        ReportWrongBody(typeid(T));
        return nullptr;
    }

    // Whether the body is a T; never logs.
    template <class T>
    bool HasBodyOf() const {
        return _body.has_value() && _body.type() == typeid(T);
    }

    // "none" without a body.
    std::string bodyTypeName() const;
    // The body as text for traces and logs: numbers and booleans as values, strings as they are,
    // "none" without a body, and "<type>" for anything else.
    std::string DescribeBody() const;
    const std::any& body() const { return _body; }

private:
    template <class T>
    static std::any Box(T&& body) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
            return std::any(std::string(body));
        } else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
            return body ? std::any(std::string(body)) : std::any();
        } else if constexpr (std::is_same_v<Plain, std::string_view>) {
            return std::any(std::string(body));
        } else {
            return std::any(std::forward<T>(body));
        }
    }

    void ReportWrongBody(const std::type_info& expected) const;

    std::string _name;
    std::any _body;
};

}  // namespace engine::mvc
