#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// The game's logging façade, written through the engine's log.
//
// Every call takes a message and any number of arguments of printable kinds (text, numbers,
// booleans, enums, anything with a stream operator). Warnings and errors write the message followed
// directly by the text of each argument, with no separator: LogError("No foe with id ", id, ".")
// writes "No foe with id 12.". Log() is game-flow tracing, which is switched off: it writes nothing,
// though callers still pass their messages. Main thread only, like the engine's log.
namespace flankfist {

class MrgLog {
public:
    template <typename... Args>
    static void Log(std::string_view /*str*/, const Args&... /*args*/) {}

    template <typename... Args>
    static void LogWarning(std::string_view str, const Args&... args) {
        WriteWarning(Compose(str, args...));
    }

    template <typename... Args>
    static void LogError(std::string_view str, const Args&... args) {
        WriteError(Compose(str, args...));
    }

private:
    template <typename... Args>
    static std::string Compose(std::string_view str, const Args&... args) {
        std::string text(str);
        if constexpr (sizeof...(Args) > 0) {
            std::ostringstream out;
            (Append(out, args), ...);
            text += out.str();
        }
        return text;
    }

    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);

    template <typename Arg>
    static void Append(std::ostringstream& out, const Arg& arg) {
        if constexpr (std::is_same_v<Arg, bool>) {
            out << (arg ? "true" : "false");
        } else if constexpr (std::is_floating_point_v<Arg>) {
            // Shortest text that reads back to the same value: 0.1f prints "0.1", not "0.100000001".
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, arg);
            out << std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
        } else if constexpr (std::is_enum_v<Arg>) {
            out << +static_cast<std::underlying_type_t<Arg>>(arg);
        } else if constexpr (std::is_convertible_v<const Arg&, const char*>) {
            const char* text = arg;
            out << (text != nullptr ? text : "");
        } else {
            out << arg;
        }
    }
};

}  // namespace flankfist
