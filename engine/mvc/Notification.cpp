/*
 * Turns a notification's body into text for logs. DescribeBody tries a fixed set of exact types
 * with std::any_cast and falls back to the type's name; ReportWrongBody is called by Body<T>()
 * when a body is present but of another type.
 */
#include "engine/mvc/Notification.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::mvc {
namespace {

// Shortest text that reads back as the same value, independent of the locale.
template <class Number>
std::string NumberText(Number value) {
    // The shortest form of a double takes at most 24 characters, so 64 leaves room for each number
    // type passed here and the conversion cannot run out of space.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string Notification::bodyTypeName() const { return TypeName::Readable(_body.type()); }

std::string Notification::DescribeBody() const {
    if (!_body.has_value()) {
        return "none";
    }
    if (const auto* text = std::any_cast<std::string>(&_body)) {
        return *text;
    }
    if (const auto* flag = std::any_cast<bool>(&_body)) {
        return *flag ? "true" : "false";
    }
    if (const auto* number = std::any_cast<int>(&_body)) {
        return NumberText(*number);
    }
    if (const auto* number = std::any_cast<float>(&_body)) {
        return NumberText(*number);
    }
    if (const auto* number = std::any_cast<double>(&_body)) {
        return NumberText(*number);
    }
    return "<" + bodyTypeName() + ">";
}

void Notification::ReportWrongBody(const std::type_info& expected) const {
    log::Error("notification \"" + _name + "\": body is " + bodyTypeName() + ", expected " +
               TypeName::Readable(expected) + "; body ignored");
}

}  // namespace engine::mvc
